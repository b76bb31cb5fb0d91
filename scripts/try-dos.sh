#!/usr/bin/env bash
# Builds SXSETUP.EXE, writes a fresh sample program file into a new scratch folder and opens
# DOSBox (in a window: it needs a display) with that folder as drive C: and SXSetup started
# there. Arguments are passed on (for example -all). Type `exit` at the DOS prompt to leave.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake --preset dos -S "$top" >/dev/null
cmake --build "$top/build/dos"
cmake --preset default -S "$top" >/dev/null
cmake --build "$top/build/default" --target sxconf >/dev/null

scratch="$top/scratch/$(date +%Y%m%d-%H%M%S)-$$-dos"
mkdir -p "$scratch"
"$top/build/default/src/conf/sxconf" new "$scratch/Sentinex.com"
cp "$top/build/dos/SXSETUP.EXE" "$scratch/"
echo "Sample file: $scratch/Sentinex.com"
dosbox -c "mount c \"$scratch\"" -c "c:" -c "SXSETUP $*"
echo "The file is $scratch/Sentinex.com"
