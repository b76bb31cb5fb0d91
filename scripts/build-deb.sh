#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage in a copy of the source tree (so that
# nothing is written beside or into the checkout) and checks it with lintian, which must
# report no error and no warning. The packages land in build/deb/, or in the folder given: the
# binary packages and the source package (.dsc and its tarball).
# Installs what the build needs when something is missing (through sudo when not root).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/build/deb}")
cd "$top"

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
if ! command -v lintian >/dev/null || ! dpkg-checkbuilddeps 2>/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev lintian >/dev/null
  "${sudo[@]}" apt-get build-dep -y -qq "$top" >/dev/null
fi

version=$(dpkg-parsechangelog -S Version)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source_dir=$tmp/sxsetup-$version
mkdir "$source_dir"
# The files of the checkout (tracked or new, not ignored), or the whole tree without builds.
# The copy gets the modes u=rw,go=r (and x where the file had it) whatever the umask, and
# the time of copying, which dpkg-source turns into the changelog's (SOURCE_DATE_EPOCH).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard --deduplicate |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -C "$source_dir" -xmf -
else
  tar --exclude=./build --exclude=./scratch -cf - . | tar -C "$source_dir" -xmf -
fi
chmod -R u=rwX,go=rX "$source_dir"

jobs=$(nproc)
((jobs <= 8)) || jobs=8
log=$tmp/build.log
(
  cd "$tmp"
  dpkg-source -b "sxsetup-$version"
  cd "$source_dir"
  DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b
) >"$log" 2>&1 || {
  tail -n 60 "$log"
  echo "the package build failed; its log ends above"
  exit 1
}

lintian --fail-on error,warning --display-info "$tmp/sxsetup_$version.dsc" \
  "$tmp"/sxsetup_"$version"_*.changes

mkdir -p "$out"
rm -f "$out"/sxsetup*_*
mv "$tmp"/sxsetup*_"$version"_*.deb "$tmp"/sxsetup_"$version"_*.buildinfo \
  "$tmp"/sxsetup_"$version"_*.changes "$tmp/sxsetup_$version.dsc" \
  "$tmp"/sxsetup_"$version".tar.* "$out"/
ls "$out"/*.deb "$out"/*.dsc
