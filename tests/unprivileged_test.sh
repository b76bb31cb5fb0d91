#!/usr/bin/env bash
# The in-memory tests that skip as root (root may write any file) run once more as the
# unprivileged user nobody (uid and gid 65534, no groups; no user is created), so that they run
# where the tests run as root, as in CI. nobody runs a copy of the test binary in a
# world-readable temporary folder: the build may sit where nobody cannot enter.
# Argument: the in-memory test binary (sx_tests).
set -euo pipefail
binary=$1
if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: not run as root, so no test skipped for being root"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir -m 1777 "$tmp/out"
"$binary" --gtest_output=json:"$tmp/root.json" >"$tmp/root.log" 2>&1 || true
names() {
  jq -r '.testsuites[].testsuite[] | select(.result == "SKIPPED") | "\(.classname).\(.name)"' "$1"
}
skipped=$(names "$tmp/root.json" | paste -sd:)
[[ -n $skipped ]] || { echo "no test skips as root"; exit 0; }

install -m 755 "$binary" "$tmp/sx_tests"
cd "$tmp/out"
status=0
HOME=$tmp/out setpriv --reuid=65534 --regid=65534 --clear-groups "$tmp/sx_tests" \
  --gtest_filter="$skipped" --gtest_output=json:"$tmp/out/nobody.json" || status=$?
again=$(names "$tmp/out/nobody.json")
[[ -z $again ]] || { echo "skipped as nobody too: $again"; exit 1; }
echo "ran as nobody: ${skipped//:/ }"
exit $status
