#!/usr/bin/env bash
# SXSETUP.ZIP as a DOS user unpacks it: exactly the description, the program and the manual;
# the description's fields present and sound; the program identical to the build's; the
# manual plain text with CR LF line ends; and the unpacked program run once in DOSBox on a
# sample file, which it must change as asked.
# Arguments: SXSETUP.ZIP, the build's SXSETUP.EXE, the version, sxconf.
set -euo pipefail
zip=$1 exe=$2 version=$3 sxconf=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

unzip -tq "$zip" >/dev/null || fail "$zip is not a sound ZIP"
members=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
expected="APPINFO/SXSETUP.LSM BIN/SXSETUP.EXE DOC/SXSETUP/LICENSE.TXT DOC/SXSETUP/SXSETUP.TXT "
[[ $members == "$expected" ]] ||
  fail "unexpected members: $members"
mkdir "$tmp/PKG"
unzip -q "$zip" -d "$tmp/PKG"
cmp "$tmp/PKG/BIN/SXSETUP.EXE" "$exe" || fail "BIN/SXSETUP.EXE differs from $exe"

lsm=$tmp/PKG/APPINFO/SXSETUP.LSM
manual=$tmp/PKG/DOC/SXSETUP/SXSETUP.TXT
licence=$tmp/PKG/DOC/SXSETUP/LICENSE.TXT
grep -q 'Copyright (c) 2026 The SXSetup developers' "$licence" || fail "LICENSE.TXT lacks the copyright"
for text in "$lsm" "$manual" "$licence"; do
  ! grep -n -v $'\r$' "$text" | head -3 | grep . || fail "$text has lines without CR LF"
  ! LC_ALL=C grep -n -P '[\x00-\x08\x0b\x0c\x0e-\x1f]' "$text" | head -3 | grep . ||
    fail "$text has control characters"
done
tr -d '\r' <"$lsm" >"$tmp/lsm"
[[ $(head -n1 "$tmp/lsm") == Begin3 && $(tail -n1 "$tmp/lsm") == End ]] ||
  fail "the LSM does not run from Begin3 to End"
field() { sed -n "s/^$1: *//p" "$tmp/lsm"; }
for name in Title Version Entered-date Description Summary Keywords Author Maintained-by \
            Platforms Copying-policy; do
  [[ -n $(field "$name") ]] || fail "the LSM has no $name"
done
[[ $(field Version) == "$version" ]] || fail "the LSM's version is $(field Version), not $version"
entered=$(field Entered-date)
[[ $entered =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -d "$entered" >/dev/null 2>&1 ||
  fail "the LSM's Entered-date is no YYYY-MM-DD date: $entered"
! grep -v -E '^(Begin3|End|[A-Z][a-z-]+: +.+)$' "$tmp/lsm" | grep . || fail "the LSM has stray lines"
grep -q '^SXSETUP(1)' "$manual" && grep -q '^NAME' "$manual" || fail "the manual has no page heading"
grep -q '^EXIT CODES' "$manual" && grep -q 'IF ERRORLEVEL 255' "$manual" ||
  fail "the manual does not tell the exit codes as IF ERRORLEVEL reads them"
# It is the DOS program's manual: nothing of terminals, locales, Unix calls or man pages.
! grep -n -i -E '\<term\>|terminal|locale|LC_|LANG|NO_COLOR|flock|signal|SIG[A-Z]|sxconf|Unix|man page|manual page|cmake|\(2\)' "$manual" |
  head -3 | grep . || fail "the DOS manual speaks of another system"

# A run as after unpacking: the program from the package, a sample file in another folder.
mkdir "$tmp/WORK"
"$sxconf" new "$tmp/WORK/Sentinex.com" >/dev/null
printf '\r10:00\rSECRET\rSECRET\r' >"$tmp/WORK/KEYS.TXT"
cat >"$tmp/dosbox.conf" <<CONF
[sdl]
fullscreen=false
output=surface
[dosbox]
memsize=4
[cpu]
cycles=max
[mixer]
nosound=true
[autoexec]
@echo off
mount c "$tmp" >NUL
c:
cd \\WORK
C:\\PKG\\BIN\\SXSETUP.EXE < KEYS.TXT > NUL
if errorlevel 1 echo 1 >> RC.TXT
if errorlevel 2 echo 2 >> RC.TXT
if errorlevel 3 echo 3 >> RC.TXT
exit
CONF
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 dosbox -conf "$tmp/dosbox.conf" \
  >"$tmp/dosbox.log" 2>&1 || fail "DOSBox failed: $(cat "$tmp/dosbox.log")"
# The highest level the errorlevel lines reached is the exit code: 2, a completed run.
[[ $(tr -d ' \r\n' <"$tmp/WORK/RC.TXT" 2>/dev/null) == 12 ]] ||
  fail "the unpacked SXSETUP.EXE did not complete the run"
"$sxconf" show --json "$tmp/WORK/Sentinex.com" >"$tmp/show.json"
[[ $(jq -r '.lock.text, .password.length' "$tmp/show.json" | tr '\n' ' ') == "10:00 6 " ]] ||
  fail "the run did not store the answers: $(cat "$tmp/show.json")"
echo "SXSETUP.ZIP unpacks to the program, its description and its manual, and the program runs"
