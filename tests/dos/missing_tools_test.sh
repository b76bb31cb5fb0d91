#!/usr/bin/env bash
# Stands in for a DOS test whose tools are missing: says why it is skipped (exit code 77),
# except under CI (CI=true), which installs them all, so that there a missing tool fails.
# Argument: what is missing.
echo "skipped: $1 (scripts/install-deps.sh installs what the DOS tests need)"
if [[ ${CI:-} == true ]]; then
  echo "CI must run the DOS tests"
  exit 1
fi
exit 77
