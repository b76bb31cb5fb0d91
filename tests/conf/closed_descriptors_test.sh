#!/usr/bin/env bash
# Runs the built sxconf with standard descriptors closed: the program file must never take
# their place, so no message, prompt or answer lands in it or is read from it.
# Argument: the program.
set -euo pipefail
sxconf=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
fail() { echo "$*"; exit 1; }

printf 'abcdef\n' >answer
"$sxconf" new plain.com
cp plain.com guarded.com
"$sxconf" set guarded.com password <answer
cp plain.com longer.com
"$sxconf" set longer.com lock=10:00

# closed descriptors | sample | command | exit code | the file afterwards | standard error
cases=(
  '2|plain.com|set S.com lock=99:99|1|plain.com|'
  '0|guarded.com|set S.com password|1|guarded.com|no answer on standard input'
  '0 2|guarded.com|set S.com password|1|guarded.com|'
  '1|plain.com|show S.com|0|plain.com|'
  '1 2|plain.com|set S.com lock=10:00|0|longer.com|'
  '0 1 2|plain.com|set S.com lock=10:00|0|longer.com|'
)
for case in "${cases[@]}"; do
  IFS='|' read -r closed sample command code expected message <<<"$case"
  cp "$sample" S.com
  status=0
  # shellcheck disable=SC2086
  (for fd in $closed; do eval "exec $fd>&-"; done; exec "$sxconf" $command) </dev/null \
    >/dev/null 2>err || status=$?
  [[ $status -eq $code ]] || fail "closed $closed, $command: exit code $status, not $code"
  cmp -s S.com "$expected" || fail "closed $closed, $command: the file holds $(xxd S.com | head -5)"
  [[ -z $message ]] || grep -qF -- "$message" err ||
    fail "closed $closed, $command: standard error: $(cat err)"
done
echo "no standard descriptor became the program file"
