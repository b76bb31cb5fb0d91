#!/usr/bin/env bash
# Every table of test cases names its cases by what they are: a case gtest numbered itself
# (Suite.Test/3) was added without a name generator. Arguments: the GoogleTest binaries.
set -euo pipefail
faults=0
for binary in "$@"; do
  numbered=$("$binary" --gtest_list_tests | awk '
    /^[^ ]/ { suite = $1 } /^  / { if ($1 ~ /\/[0-9]+$/) print suite $1 }')
  if [[ -n $numbered ]]; then
    echo "cases of $(basename "$binary") named by their number only:"
    echo "$numbered"
    faults=1
  fi
done
exit $faults
