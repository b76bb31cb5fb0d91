#!/usr/bin/env bash
# Installs the Debian package with dpkg, runs both installed programs (sxsetup in a
# pseudo-terminal), shows their manual pages, loads the completion, and removes the package
# again. Changes the system, so it runs only as root in CI (CI=true); elsewhere it reports a
# skip. Argument: the .deb file.
set -euo pipefail
deb=$(realpath "$1")
if [[ $(id -u) -ne 0 || ${CI:-} != true ]]; then
  echo "skipped: installs a package, so it runs only as root in CI"
  exit 0
fi
installed() {
  dpkg-query -W -f='${Status}' sxsetup 2>/dev/null | grep -q 'install ok installed'
}
if installed; then
  echo "skipped: a package sxsetup is installed already and is left alone"
  exit 0
fi
fail() { echo "$*"; exit 1; }
files=(/usr/bin/sxsetup /usr/bin/sxconf /usr/share/man/man1/sxsetup.1.gz
       /usr/share/man/man1/sxconf.1.gz /usr/share/bash-completion/completions/sxconf
       /usr/share/doc/sxsetup/copyright /usr/share/doc/sxsetup/changelog.gz)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

dpkg -i "$deb" >/dev/null
trap 'dpkg --purge sxsetup >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
installed || fail "dpkg -i did not install the package"
for path in "${files[@]}"; do
  [[ -e $path ]] || fail "the package lacks $path"
done

sxconf new Sentinex.com
sxconf check Sentinex.com >/dev/null
# A run that is abandoned at the first question ends with exit status 1. The keys are typed
# once the program has its terminal in raw mode, and the pipe stays open until it has ended
# (at its end, script would send an end-of-file).
status=0
{ sleep 2; printf '!\r'; sleep 3; } | TERM=xterm timeout 20 script -qec sxsetup /dev/null \
  >sxsetup.out || status=$?
[[ $status -eq 1 ]] || fail "sxsetup in a pseudo-terminal: exit status $status: $(cat sxsetup.out)"
status=0
sxsetup </dev/null 2>err.txt || status=$?
[[ $status -eq 255 ]] && grep -q '^sxsetup: ' err.txt ||
  fail "sxsetup without a terminal: exit status $status: $(cat err.txt)"
for page in sxsetup sxconf; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man "$page" 2>/dev/null | grep -q '^NAME' ||
    fail "man $page shows no page"
done
bash -c 'source /usr/share/bash-completion/completions/sxconf && complete -p sxconf' |
  grep -q -- '-F _sxconf' || fail "the completion does not load"

dpkg -r sxsetup >/dev/null
! installed || fail "dpkg -r left the package installed"
for path in "${files[@]}"; do
  [[ ! -e $path ]] || fail "$path is left after removal"
done
echo "the package installs, runs and removes cleanly"
