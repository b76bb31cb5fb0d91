#!/usr/bin/env bash
# The built sxsetup with --help or --version as its whole command tail prints the usage or the
# version on standard output and ends with 0, without a terminal; every other tail still asks
# for the terminal the dialogue needs. Arguments: the program, the project's version.
set -uo pipefail
sxsetup=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}

usage='Usage: sxsetup [-all]
Asks for a Sentinex program file'"'"'s settings and writes the changed ones.
  -all    ask every question, not only the lock time-out and the password
Needs a terminal of at least 80 x 24; see sxsetup(1).'
notice="sxsetup $version
Copyright (c) 2026 The SXSetup developers
License Expat (MIT): see the file LICENSE that comes with the source.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."

for option in --help --version; do
  want=$usage
  [[ $option == --version ]] && want=$notice
  status=0
  out=$("$sxsetup" "$option" </dev/null 2>"$tmp/err") || status=$?
  [[ $status -eq 0 && $out == "$want" && ! -s $tmp/err ]] ||
    fail "$option: exit status $status, printed '$out', said '$(cat "$tmp/err")'"
  status=0
  "$sxsetup" "$option" >/dev/full 2>"$tmp/err" || status=$?
  [[ $status -eq 255 ]] && grep -qx 'sxsetup: standard output: No space left on device' "$tmp/err" ||
    fail "$option >/dev/full: exit status $status, said '$(cat "$tmp/err")'"
done

# Tails that only look like one of the two start the dialogue as before, which needs a terminal.
for tail in "--help x" "-all --help" "--HELP" "--version=1" "-h" "/?"; do
  status=0
  # shellcheck disable=SC2086
  out=$("$sxsetup" $tail </dev/null 2>"$tmp/err") || status=$?
  [[ $status -eq 255 && -z $out ]] &&
    grep -qx 'sxsetup: standard input and standard output must be a terminal' "$tmp/err" ||
    fail "'$tail': exit status $status, printed '$out', said '$(cat "$tmp/err")'"
done
status=0
out=$("$sxsetup" " --help" </dev/null 2>"$tmp/err") || status=$?
[[ $status -eq 255 && -z $out ]] || fail "' --help' as one word: exit status $status, printed '$out'"

((failures == 0)) || exit 1
echo "sxsetup prints its usage and version alone and keeps every other tail"
