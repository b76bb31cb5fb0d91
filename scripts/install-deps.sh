#!/usr/bin/env bash
# Installs the Debian packages that building and testing SXSetup need; nothing when all are there.
#   install-deps.sh             all of them: the tests, the DOS program, the web page, the browsers
#   install-deps.sh --programs  only what the default preset's configure step and building and
#                               running sxsetup and sxconf need (scripts/try.sh)
set -euo pipefail
if [[ $# -gt 1 || ( $# -eq 1 && $1 != --programs ) ]]; then
  echo "usage: $0 [--programs]" >&2
  exit 2
fi

# The programs' compiler, build tools and terminal library, and the test framework and terminal
# emulator library that configuring their tests needs.
packages=(
  g++ cmake ninja-build pkg-config
  libncurses-dev libgtest-dev libvterm-dev
)
if [[ $# -eq 0 ]]; then
  packages+=(
    git clang libclang-rt-14-dev
    locales
    man-db groff-base mandoc jq dpkg-dev file
    debhelper lintian faketime
    dosbox nasm zip unzip
    emscripten node-acorn python3-fonttools python3-brotli fonts-dejavu-core
    # The browser tests, in each engine with its driver (tests/web/): Chromium; Firefox over
    # WebDriver BiDi; WebKitGTK's WebDriver and MiniBrowser on a virtual display in a D-Bus
    # session of its own. About 1.3 GB together on a bare system.
    python3 chromium
    firefox-esr python3-websocket
    webkit2gtk-driver xvfb dbus-daemon
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
