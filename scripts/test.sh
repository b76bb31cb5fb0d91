#!/usr/bin/env bash
# Builds SXSetup for Unix with warnings as errors (and the DOS program and the web page with
# it) and runs every test, then again under AddressSanitizer and UndefinedBehaviorSanitizer;
# builds the release preset alone, the DOS program, its ZIP and the page twice (the same bytes
# from two folders at two clock times) and the Debian package (checked by lintian, and
# installed and removed again as root in CI); then fuzzes whole sessions for a minute.
#
# Each stage writes its whole output to build/test-logs/ and prints one line: its result and
# time, with ctest's closing line and the tests that did not run. A failing stage prints what
# failed (for tests, the failing tests' output) and where its log is, and ends the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(nproc)
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
stages=0

# The lines of a passing stage's log that a reader wants: the packages it installed, ctest's
# closing line, the tests that did not run, a test script's skip and libFuzzer's count of runs.
summary() {
  awk '/^Installing: / || /^[0-9]+% tests passed/ || /^skipped: / || /^Done [0-9]+ runs/ {
         print "    " $0 }
       /^The following tests did not run:/ { listing = 1; print "    " $0; next }
       listing && /^\t/ { sub(/^\t */, ""); print "      " $0; next } { listing = 0 }' "$1"
}

# What a failing stage's log says: for tests, all but the lines of the tests that passed.
failure() {
  if grep -q 'tests failed out of' "$1"; then
    grep -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$1" | tail -n 400
  else
    tail -n 60 "$1"
  fi
}

# stage NAME COMMAND...: runs COMMAND (a program or a function of this script) with its
# output in the stage's log, prints the result and ends the run on a failure.
stage() {
  local name=$1
  shift
  stages=$((stages + 1))
  local log
  log=$logs/$(printf '%02d' "$stages")-${name// /-}.log
  local start=$SECONDS status=0
  # In the background, a function stops at its first failing command (set -e), as it would
  # not when called as the condition of an if or ||.
  "$@" >"$log" 2>&1 &
  wait $! || status=$?
  local took=$((SECONDS - start))
  if ((status == 0)); then
    printf '%-22s passed  %4d s\n' "$name" "$took"
    summary "$log"
    return
  fi
  printf '%-22s FAILED  %4d s (exit status %d)\n' "$name" "$took" "$status"
  failure "$log"
  echo "The stage's whole output: $log"
  exit 1
}

build_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
}

test_preset() {
  ctest --preset "$1" -j "$jobs" ||
    { echo "Each test's whole output: build/$1/Testing/Temporary/LastTest.log"; return 1; }
}

# The source package stays beside the binary one, whole: it unpacks.
debian_package() {
  scripts/build-deb.sh build/deb
  local unpacked
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' EXIT
  dpkg-source -x build/deb/sxsetup_*.dsc "$unpacked/source"
}

install_package() {
  tests/package/deb_install_test.sh build/deb/sxsetup_*_"$(dpkg --print-architecture)".deb
}

# A finding stops the run with a non-zero exit code and leaves crash-* behind; copy it into
# tests/fuzz/corpus to keep it as a regression test.
fuzz_sessions() {
  local corpus
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  cp tests/fuzz/corpus/* "$corpus/"
  build/fuzz/session_fuzzer -max_total_time="${SX_FUZZ_SECONDS:-60}" -max_len=1024 \
    -timeout=10 -print_final_stats=1 "$corpus"
}

echo "SXSetup: every build and test; each stage's output is in $logs/"
stage "dependencies" scripts/install-deps.sh
stage "ci build" build_preset ci
stage "ci tests" test_preset ci
stage "asan build" build_preset asan
stage "asan tests" test_preset asan
stage "release preset" tests/package/release_build_test.sh "$top"
stage "reproducible" scripts/release.sh --check-dos-web
stage "Debian package" debian_package
stage "package install" install_package
stage "fuzz build" build_preset fuzz
stage "fuzz ${SX_FUZZ_SECONDS:-60} s" fuzz_sessions
echo "All $stages stages passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
