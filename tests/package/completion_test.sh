#!/usr/bin/env bash
# Completes sxconf command lines with the bash completion as bash would call it, with the built
# sxconf on the PATH, and checks that it offers exactly the settings that sxconf's own help
# lists, and none without sxconf. Arguments: the completion file, the built sxconf.
set -uo pipefail
completion=$(realpath "$1")
sxconf=$(realpath "$2")
tmp=$(mktemp -d)
tools=$(mktemp -d)
trap 'rm -rf "$tmp" "$tools"' EXIT
# A PATH with sxconf, and one with only the tools this test runs.
mkdir "$tools/with" "$tools/without"
ln -s "$sxconf" "$tools/with/sxconf"
for tool in sort paste sed rm; do
    ln -s "$(command -v "$tool")" "$tools/without/$tool"
done
cd "$tmp"
touch Sentinex.com other.com
mkdir folder
PATH=$tools/with:$tools/without
# compopt works only while bash runs a completion function; outside one it is a no-op here.
compopt() { :; }
# shellcheck source=/dev/null
source "$completion" || exit 1
failures=0

# The candidates for a line whose cursor is at its end, split into words at blanks and at
# bash's word-break characters "=" and ":".
candidates() {
    local line=$1
    local spaced=${line//=/ = }
    spaced=${spaced//:/ : }
    read -ra COMP_WORDS <<<"$spaced"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _sxconf
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ' -
}

expect() {
    local line=$1 want=$2 got
    got=$(candidates "$line")
    if [[ $got != "$want" ]]; then
        echo "'$line': offered '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

expect 'sxconf ' 'check new set show'
expect 'sxconf s' 'set show'
expect 'sxconf -' '-- --help --version'
expect 'sxconf show -' '-- --help --json --version'
expect 'sxconf set --' '-- --dry-run --help --normal --version'
expect 'sxconf check S' 'Sentinex.com'
expect 'sxconf check --json ' 'Sentinex.com folder other.com'
expect 'sxconf new fo' 'folder'
expect 'sxconf show Sentinex.com ' ''
expect 'sxconf set -- Sentinex.com lo' 'lock='
expect 'sxconf set Sentinex.com lock=10:00 p' 'password popup-pos= popup='
expect 'sxconf set Sentinex.com lock=10:00 warn=09:45 password popup=N w' 'warn-beep='
expect 'sxconf set Sentinex.com popup=' 'N Y'
expect 'sxconf set Sentinex.com clock=H' 'H'
expect 'sxconf set Sentinex.com popup=y' 'y'
expect 'sxconf set Sentinex.com clock=' 'H S'
expect 'sxconf set Sentinex.com clock=s' 's'
expect 'sxconf set Sentinex.com clock=x' ''
expect 'sxconf set --normal Sentinex.com ' 'lock= password'
expect 'sxconf set Sentinex.com --normal lock=10:00 ' 'password'
expect 'sxconf set -- --normal w' 'warn-beep= warn='
expect 'sxconf set Sentinex.com lock=' ''

# Every setting that sxconf's help lists under "Settings for set", and no other.
listed=$("$sxconf" --help | sed -n '/^Settings for set/,/^$/p' |
    sed -n 's/^  \([a-z][a-z-]*\)\(=\)\{0,1\}.*/\1\2/p' | sort | paste -sd' ' -)
expect 'sxconf set Sentinex.com ' "$listed"
[[ $listed == *lock=* && $listed == *password* ]] || {
    echo "no settings read from sxconf --help: '$listed'"
    failures=$((failures + 1))
}

# Without sxconf on the PATH the commands are still offered, no setting.
PATH=$tools/without
expect 'sxconf set Sentinex.com ' ''
expect 'sxconf set Sentinex.com popup=' ''
expect 'sxconf s' 'set show'

((failures == 0)) || exit 1
echo "the completion offers what sxconf takes"
