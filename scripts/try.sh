#!/usr/bin/env bash
# Builds SXSetup, writes a fresh sample program file into a new scratch folder and starts
# SXSetup there. Arguments are passed on (for example -all). Ends with sxsetup's exit code.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --programs
cmake --preset default -S "$top" >/dev/null
cmake --build "$top/build/default" --target sxsetup sxconf >/dev/null

scratch="$top/scratch/$(date +%Y%m%d-%H%M%S)-$$"
mkdir -p "$scratch"
"$top/build/default/src/conf/sxconf" new "$scratch/Sentinex.com"
echo "Sample file: $scratch/Sentinex.com"
cd "$scratch"
status=0
"$top/build/default/src/run/sxsetup" "$@" || status=$?
echo "SXSetup ended with exit code $status; the file is $scratch/Sentinex.com"
exit "$status"
