#!/usr/bin/env bash
# Lints the manual pages as the build makes them (with the DOS program's, which SXSETUP.ZIP
# carries) with mandoc and man, and checks the sections that tell a user what the programs read
# and take. Arguments: the folder of the built pages, the built sxconf.
set -euo pipefail
pages=$1
sxconf=$2
fail() { echo "$*"; exit 1; }

for page in "$pages"/sxsetup.1 "$pages"/sxconf.1 "$pages"/sxsetup-dos.1; do
  lint=$(mandoc -T lint -W style "$page" 2>&1) || true
  [[ -z $lint ]] || fail "mandoc: $lint"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l "$page" 2>&1 >/dev/null) ||
    fail "man failed on $page: $warnings"
  [[ -z $warnings ]] || fail "man warns about $page: $warnings"
  grep -Eq '^\.TH [A-Z]+ 1 [0-9]{4}-[0-9]{2}-[0-9]{2} "SXSetup [0-9.]+" ' "$page" ||
    fail "$page: .TH lacks the date or the version: $(head -1 "$page")"
done

# The text of one section of a page as man shows it.
section() {
  LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$pages/$1" 2>/dev/null | sed -n "/^$2\$/,/^[A-Z]/p"
}
environment=$(section sxsetup.1 ENVIRONMENT)
for variable in TERM NO_COLOR LC_ALL LC_CTYPE LANG; do
  grep -Eq "^ +(.*, )?$variable( |,|$)" <<<"$environment" ||
    fail "sxsetup(1) ENVIRONMENT does not list $variable"
done
grep -q 'sxsetup -all' <<<"$(section sxsetup.1 EXAMPLES)" || fail "sxsetup(1) has no EXAMPLES"

# Every option in sxconf's usage lines has its entry under OPTIONS.
options=$(section sxconf.1 OPTIONS)
for option in $("$sxconf" --help | grep -o -- '--[a-z-]*' | sort -u) --version; do
  grep -Eq "^ +(.*, )?$option( |,|$)" <<<"$options" || fail "sxconf(1) OPTIONS lacks $option"
done
grep -q 'bash-completion/completions/sxconf' <<<"$(section sxconf.1 FILES)" ||
  fail "sxconf(1) FILES does not name the completion"
echo "the manual pages are clean and complete"
