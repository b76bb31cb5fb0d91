#!/usr/bin/env bash
# Builds SXSETUP.EXE, writes a fresh sample program file into a new scratch folder and opens
# DOSBox (in a window: it needs a display) with that folder as drive C: and SXSetup started
# there. Arguments are passed on (for example -all). Type `exit` at the DOS prompt to leave.
# Without a display it says how to run the DOS program headless instead, and ends.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  cat >&2 <<'EOF'
try-dos.sh: DOSBox shows SXSetup in a window, which needs a display, and
neither DISPLAY nor WAYLAND_DISPLAY is set.
Without a display, run the DOS program headless, its keys read from a file (each
byte a key, CR for Enter), in a folder that holds SXSETUP.EXE (from build/dos),
Sentinex.com and KEYS.TXT:
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy dosbox -c "mount c FOLDER" \
    -c "c:" -c "SXSETUP < KEYS.TXT > NUL" -c "exit"
or run the DOS tests, which run it so for a table of runs:
  ctest --preset default -L dos
EOF
  exit 1
fi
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
