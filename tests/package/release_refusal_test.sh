#!/usr/bin/env bash
# scripts/release.sh refuses a tree with uncommitted changes before it installs or builds
# anything, and takes no unknown option. Argument: the source folder.
set -euo pipefail
top=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }
command -v git >/dev/null || { echo "skipped: git is not installed"; exit 77; }

mkdir -p "$tmp/repo/scripts"
cp "$top/scripts/release.sh" "$tmp/repo/scripts/"
cd "$tmp/repo"
git init -q && echo one >file && git add . &&
  git -c user.name=t -c user.email=t@example.org commit -qm one
echo two >file
status=0
scripts/release.sh >"$tmp/out" 2>&1 || status=$?
[[ $status -eq 1 ]] && grep -q 'uncommitted changes' "$tmp/out" && grep -q ' M file' "$tmp/out" ||
  fail "a changed file: exit status $status, said: $(cat "$tmp/out")"
status=0
scripts/release.sh --checks >"$tmp/out" 2>&1 || status=$?
[[ $status -eq 2 ]] && grep -q '^usage: ' "$tmp/out" ||
  fail "an unknown option: exit status $status, said: $(cat "$tmp/out")"
echo "release.sh refuses a changed tree and an unknown option"
