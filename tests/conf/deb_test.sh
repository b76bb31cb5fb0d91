#!/usr/bin/env bash
# Builds the Debian package with CPack, installs it with dpkg, uses the installed programs
# and pages, and removes it again. Changes the system, so it runs only as root in CI
# (CI=true); elsewhere it reports a skip (exit code 77). Argument: the build folder.
set -euo pipefail
build=$1
skip=77
if [[ $(id -u) -ne 0 || ${CI:-} != true ]]; then
  echo "skipped: installs a package, so it runs only as root in CI"
  exit $skip
fi
installed() {
  dpkg-query -W -f='${Status}' sxsetup 2>/dev/null | grep -q 'install ok installed'
}
if installed; then
  echo "skipped: a package sxsetup is installed already and is left alone"
  exit $skip
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB -B "$tmp/package" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"; exit 1; }
deb=$(echo "$tmp"/package/sxsetup_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/sxsetup ./usr/bin/sxconf ./usr/share/man/man1/sxsetup.1.gz \
            ./usr/share/man/man1/sxconf.1.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path"; exit 1; }
done

dpkg -i "$deb" >/dev/null
trap 'dpkg --purge sxsetup >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
installed
/usr/bin/sxconf new "$tmp/Sentinex.com"
/usr/bin/sxconf check "$tmp/Sentinex.com" >/dev/null
[[ $(man -w sxsetup) == /usr/share/man/man1/sxsetup.1.gz ]]
[[ $(man -w sxconf) == /usr/share/man/man1/sxconf.1.gz ]]

dpkg -r sxsetup >/dev/null
! installed
for path in /usr/bin/sxsetup /usr/bin/sxconf /usr/share/man/man1/sxsetup.1.gz \
            /usr/share/man/man1/sxconf.1.gz; do
  [[ ! -e $path ]] || { echo "$path is left after removal"; exit 1; }
done
echo "the package installs and removes cleanly"
