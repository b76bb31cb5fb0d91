#!/usr/bin/env bash
# Makes the release of the checked-out commit in build/release-files/: the Debian source
# package (the .dsc and the sxsetup_<version>.tar.xz it names, which is the source release
# too), the binary .deb (checked by lintian), SXSETUP.ZIP for DOS, the page
# sxsetup-<version>.html, SHA256SUMS over them and RELEASE.txt. Everything is built from a copy
# of the commit, so nothing uncommitted gets in; a tree with uncommitted changes is refused.
# Installs what the builds need when something is missing (through sudo when not root).
#
#   scripts/release.sh                  the release
#   scripts/release.sh --check          the same, built twice, in two folders and the second
#                                       with the clock moved on (faketime); the checksums of
#                                       the two must agree
#   scripts/release.sh --check-dos-web  SXSETUP.EXE, SXSETUP.ZIP and the page, built twice so
#                                       from the checkout's files as they are (committed or
#                                       not); installs nothing and makes no release
#
# Every build takes its times from debian/changelog's newest entry (SOURCE_DATE_EPOCH) and
# must leave its build folder's path out of the program files.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mode=${1:-release}
case $mode in
  release | --check | --check-dos-web) ;;
  *)
    echo "usage: scripts/release.sh [--check | --check-dos-web]" >&2
    exit 2
    ;;
esac

export LC_ALL=C.UTF-8 TZ=UTC
umask 022
jobs=$(nproc)
out=$top/build/release-files

if [[ $mode != --check-dos-web ]]; then
  if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "release.sh: the tree has uncommitted changes; commit or stash them first:" >&2
    git status --short --untracked-files=no >&2
    exit 1
  fi
  scripts/install-deps.sh
fi
command -v faketime >/dev/null || [[ $mode == release ]] ||
  { echo "release.sh: --check needs faketime (scripts/install-deps.sh installs it)" >&2; exit 1; }

version=$(dpkg-parsechangelog -S Version)
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
export SOURCE_DATE_EPOCH
commit=$(git rev-parse HEAD)
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# source FOLDER: the files to build, as of the commit, or for --check-dos-web the checkout's
# (tracked or new, not ignored).
source_tree() {
  mkdir -p "$1"
  if [[ $mode == --check-dos-web ]]; then
    git ls-files -z --cached --others --exclude-standard --deduplicate |
      while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
      tar --null -T - -cf - | tar -C "$1" -xf -
  else
    git archive "$commit" | tar -C "$1" -xf -
  fi
}

# fail_on_path FOLDER FILE...: a program file that names a build folder (FOLDER, the checkout,
# or any sxsetup-<version> folder, such as the one the Debian package is built in) fails.
fail_on_path() {
  local folder=$1
  shift
  if grep -l -r -a -F -e "$folder" -e "$top" -e "/sxsetup-$version/" "$@"; then
    echo "release.sh: the files above name a build folder" >&2
    return 1
  fi
}

# build FOLDER [CLOCK...]: the artefacts in FOLDER/files, built in FOLDER/sxsetup-<version>,
# each build command run by CLOCK (faketime and its options) where one is given.
build() {
  local folder=$1 log=$1/build.log
  local clock=("${@:2}")
  local src=$folder/sxsetup-$version files=$folder/files
  # The package's tests run in the first build; under faketime, man and the test of closed
  # descriptors meet libfaketime's own semaphore and descriptor, so a moved clock skips them.
  local deb_options=${DEB_BUILD_OPTIONS:-}
  ((${#clock[@]} == 0)) || deb_options="nocheck $deb_options"
  mkdir -p "$files"
  source_tree "$src"
  {
    "${clock[@]}" cmake --preset dos -S "$src" &&
      "${clock[@]}" cmake --build "$src/build/dos" -j "$jobs" --target all dos-package &&
      "${clock[@]}" cmake --preset web -S "$src" &&
      "${clock[@]}" cmake --build "$src/build/web" -j "$jobs" &&
      if [[ $mode != --check-dos-web ]]; then
        DEB_BUILD_OPTIONS=$deb_options "${clock[@]}" "$src/scripts/build-deb.sh" "$folder/deb"
      fi
  } >"$log" 2>&1 || {
    tail -n 40 "$log"
    echo "release.sh: the build in $folder failed; its log ends above" >&2
    return 1
  }
  cp "$src/build/dos/SXSETUP.ZIP" "$files/"
  cp "$src/build/web/sxsetup.html" "$files/sxsetup-$version.html"
  if [[ $mode == --check-dos-web ]]; then
    cp "$src/build/dos/SXSETUP.EXE" "$files/"
  else
    cp "$folder/deb/sxsetup_$version.dsc" "$folder/deb/sxsetup_$version.tar.xz" \
      "$folder/deb/sxsetup_${version}_$arch.deb" "$files/"
    dpkg-deb -x "$files/sxsetup_${version}_$arch.deb" "$folder/unpacked"
  fi
  local programs=("$src/build/dos/SXSETUP.EXE" "$files/sxsetup-$version.html")
  [[ ! -d $folder/unpacked ]] || programs+=("$folder/unpacked")
  fail_on_path "$folder" "${programs[@]}"
  (cd "$files" && sha256sum -- *) >"$folder/SHA256SUMS"
}

build "$work/first"
if [[ $mode != release ]]; then
  # Another folder, and a clock 400 days on for every program of the build.
  build "$work/second" faketime -f +400d
  if ! diff "$work/first/SHA256SUMS" "$work/second/SHA256SUMS"; then
    keep=$(mktemp -d /tmp/sxsetup-release-XXXX)
    mv "$work/first" "$work/second" "$keep/"
    echo "release.sh: two builds of the same files differ (above); both are in $keep" >&2
    exit 1
  fi
  echo "Two builds, in two folders and 400 days apart, gave the same bytes:"
  sed 's/^/  /' "$work/first/SHA256SUMS"
  [[ $mode == --check ]] || exit 0
fi

rm -rf "$out"
mkdir -p "$out"
cp "$work/first/files"/* "$out/"
cp "$work/first/SHA256SUMS" "$out/"
cat >"$out/RELEASE.txt" <<EOF
SXSetup $version, made from commit $commit with scripts/release.sh.

sxsetup_${version}_$arch.deb    the Debian package: sxsetup and sxconf for a Unix terminal
sxsetup_$version.dsc, sxsetup_$version.tar.xz    the Debian source package; the tarball is the source release
SXSETUP.ZIP    the program for DOS, with its description and its manual (DOC/SXSETUP/SXSETUP.TXT)
sxsetup-$version.html    the program as one web page, for any browser, on or off line

SHA256SUMS lists the SHA-256 checksum of each file above; check a download beside it with
  sha256sum --check --ignore-missing SHA256SUMS
The checksums are not signed: they show that a download is complete and that it is what this
source builds (the build is reproducible: scripts/release.sh --check), not who made it.
EOF
echo "The release of SXSetup $version (commit ${commit:0:12}) is in $out:"
ls "$out"
