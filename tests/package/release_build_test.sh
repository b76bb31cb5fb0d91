#!/usr/bin/env bash
# Builds and installs the release preset where pkg-config knows only libtinfo and GoogleTest
# may not be looked for, as on a system with only the compiler, CMake, Ninja, pkg-config and
# libtinfo's development files, without a warning. Argument: the source folder.
set -euo pipefail
top=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

mkdir "$tmp/pkgconfig"
cp "$(pkg-config --variable pcfiledir tinfo)/tinfo.pc" "$tmp/pkgconfig/"
cd "$top"
PKG_CONFIG_LIBDIR=$tmp/pkgconfig PKG_CONFIG_PATH= \
  cmake --preset release -B "$tmp/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; fail "the release preset needs more"; }
cmake --build "$tmp/build" -j "$(($(nproc) < 8 ? $(nproc) : 8))" >"$tmp/build.log" 2>&1 ||
  { tail -n 40 "$tmp/build.log"; fail "the release build failed"; }
# A build a user makes by hand shows them nothing to ignore.
! grep -B2 -A8 'warning:' "$tmp/build.log" || fail "the release build prints warnings"
[[ ! -e $tmp/build/tests ]] || fail "the release preset builds the tests"
DESTDIR=$tmp/root cmake --install "$tmp/build" --prefix /usr >/dev/null
for path in bin/sxsetup bin/sxconf share/man/man1/sxsetup.1.gz share/man/man1/sxconf.1.gz \
            share/bash-completion/completions/sxconf; do
  [[ -e $tmp/root/usr/$path ]] || fail "the release install lacks $path"
done
"$tmp/root/usr/bin/sxconf" new "$tmp/Sentinex.com"
echo "the release preset builds and installs the programs alone"
