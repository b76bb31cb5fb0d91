#!/usr/bin/env bash
# Configuring an up-to-date DOS build again leaves it up to date: nothing it generates is
# written anew unless it changes. Argument: the DOS build folder.
set -euo pipefail
build=$1
pending() { ninja -C "$build" -n | grep -v '^ninja: \(Entering\|no work\)' || true; }
[[ -z $(pending) ]] || { echo "the DOS build in $build is not up to date: build it first"; exit 1; }
cmake "$build" >/dev/null
work=$(pending)
[[ -z $work ]] || { echo "configuring again makes the DOS build do this:"; echo "$work"; exit 1; }
