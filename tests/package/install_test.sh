#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, with the configured prefix and with another,
# and checks that both programs, both manual pages and the completion are there and that
# man renders the pages without a warning. Arguments: the build folder, its configured install prefix.
set -euo pipefail
build=$1
prefix=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

check_tree() {
  local root=$1
  for program in sxsetup sxconf; do
    [[ -x $root/bin/$program ]] || { echo "missing $root/bin/$program"; exit 1; }
  done
  "$root/bin/sxconf" --version | grep -q '^sxconf (SXSetup) '
  "$root/bin/sxsetup" --version </dev/null | grep -qx 'Copyright (c) 2026 The SXSetup developers'
  for page in sxsetup sxconf; do
    local file=$root/share/man/man1/$page.1.gz
    [[ -f $file ]] || { echo "missing $file"; exit 1; }
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l "$file" 2>&1 >"$tmp/$page.txt") || {
      echo "man failed on $file: $warnings"; exit 1; }
    [[ -z $warnings ]] || { echo "man warns about $file:"; echo "$warnings"; exit 1; }
    grep -q '^NAME' "$tmp/$page.txt" || { echo "$file renders no NAME section"; exit 1; }
  done
  [[ -f $root/share/bash-completion/completions/sxconf ]] ||
    { echo "missing $root/share/bash-completion/completions/sxconf"; exit 1; }
}

DESTDIR="$tmp/configured" cmake --install "$build" >/dev/null
check_tree "$tmp/configured$prefix"
DESTDIR="$tmp/moved" cmake --install "$build" --prefix /opt/sxsetup >/dev/null
check_tree "$tmp/moved/opt/sxsetup"
[[ ! -e $tmp/moved$prefix ]] || { echo "--prefix was not respected"; exit 1; }
echo "installed tree and manual pages are sound"
