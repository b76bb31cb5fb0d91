#!/usr/bin/env bash
# scripts/try-dos.sh without a display says that it needs one and how to run the DOS program
# headless instead, and ends with exit status 1 before it builds or writes anything.
# Argument: the source folder.
set -euo pipefail
top=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
before=$(ls "$top/scratch" 2>/dev/null || true)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$top/scripts/try-dos.sh" </dev/null \
  >out.txt 2>err.txt || status=$?
fail() { echo "$*"; echo "standard error:"; cat err.txt; exit 1; }
[[ $status -eq 1 ]] || fail "exit status $status"
[[ ! -s out.txt ]] || fail "it wrote to standard output: $(cat out.txt)"
grep -q 'needs a display' err.txt || fail "it does not say that it needs a display"
grep -q 'SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy dosbox' err.txt ||
  fail "it does not say how to run headless"
[[ $(ls "$top/scratch" 2>/dev/null || true) == "$before" ]] || fail "it made a scratch folder"
