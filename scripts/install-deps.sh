#!/usr/bin/env bash
# Installs the Debian packages that building and testing SXSetup need; nothing when all are there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  libncurses-dev libgtest-dev libvterm-dev
  clang libclang-rt-14-dev
  locales
  man-db groff-base mandoc jq dpkg-dev file
  debhelper lintian faketime
  dosbox nasm zip unzip
  emscripten node-acorn python3-fonttools python3-brotli fonts-dejavu-core
)
# The browser tests (the README's picture, the page, driven by tests/web/devtools.py) need a
# browser and Python; elsewhere they are skipped without a browser.
if [[ ${CI:-} == true ]]; then
  packages+=(chromium python3)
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
