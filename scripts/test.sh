#!/usr/bin/env bash
# Builds SXSetup for DOS, then for Unix with warnings as errors and runs every test, then
# again under AddressSanitizer and UndefinedBehaviorSanitizer; builds the release preset alone
# and the Debian package (checked by lintian, and installed and removed again as root in CI); then
# fuzzes whole sessions for a minute.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/install-deps.sh
jobs=$(nproc)
# SXSETUP.EXE first: the DOS tests of the ci preset run it in DOSBox.
echo "== dos"
cmake --preset dos >/dev/null
cmake --build --preset dos -j "$jobs"
# The web page next: the browser tests of the ci preset load it.
echo "== web"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
for preset in ci asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== release preset"
tests/package/release_build_test.sh "$top"

echo "== Debian package"
scripts/build-deb.sh build/deb
tests/package/deb_install_test.sh build/deb/sxsetup_*_"$(dpkg --print-architecture)".deb

echo "== fuzz (${SX_FUZZ_SECONDS:-60} s)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus/"
# A finding stops the run with a non-zero exit code and leaves crash-* behind; copy it into
# tests/fuzz/corpus to keep it as a regression test.
build/fuzz/session_fuzzer -max_total_time="${SX_FUZZ_SECONDS:-60}" -max_len=1024 -timeout=10 \
  -print_final_stats=1 "$corpus"
