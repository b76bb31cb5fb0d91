#!/usr/bin/env bash
# Runs the built sxconf as a user would: JSON that parses (read back with jq), a password
# from a pipe, exit codes, and a FIFO that must not make it wait. Argument: the program.
set -euo pipefail
sxconf=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
fail() { echo "$*"; exit 1; }

"$sxconf" new Sentinex.com
"$sxconf" show --json Sentinex.com >show.json
jq -e '.format == 1 and .versionDate == "11apr91"
       and .lock == {"seconds": 300, "text": "05:00", "ticks": 5460}
       and .warn.seconds == 285 and .blank.ticks == 0 and .warnBeep.ticks == 4
       and .popup == {"byte": 1, "enabled": true}
       and .popupPos.rowOffsets == [660, 820, 980, 1140, 1304]
       and .hotkey == {"mask": 10, "letters": "AL"} and .idle == {"seconds": 5, "ticks": 91}
       and .multiplex == {"value": 204, "hex": "CC"} and .clock == {"vector": 28, "name": "soft"}
       and .password.set == false and .masterPassword.lengthByte == 0' show.json >/dev/null ||
  fail "show --json: $(cat show.json)"
[[ $(jq -c 'keys_unsorted' show.json) == '["format","file","versionDate","lock","password","warn","warnBeep","popup","popupPos","blank","alertBeep","hotkey","idle","multiplex","clock","masterPassword"]' ]] ||
  fail "show --json members: $(jq -c 'keys_unsorted' show.json)"

printf '@Secret1\n' | "$sxconf" set Sentinex.com lock=10:00 clock=h password
"$sxconf" show --json Sentinex.com | jq -e '.password == {"set": true, "length": 7,
  "carriageReturn": false, "lengthByte": 7} and .lock.ticks == 10920 and .clock.name == "hard"
  and .warn.seconds == 285' >/dev/null || fail "set did not take"
status=0
printf 'wrong\nabcdef\n' | "$sxconf" set Sentinex.com password 2>err.txt || status=$?
[[ $status -eq 1 ]] || fail "a wrong old password: exit code $status"
grep -qx 'sxconf: password: Error:  Old password incorrect.  Must know OLD password to change.' err.txt

# A name that needs escaping, and a file whose corner disagrees with its row offsets.
odd=$'odd "name"\t.com'
"$sxconf" new "$odd"
printf '\x07' | dd of="$odd" bs=1 seek=88 conv=notrunc status=none
status=0
"$sxconf" check --json "$odd" >check.json || status=$?
[[ $status -eq 1 ]] || fail "check of an inconsistent file: exit code $status"
jq -e --arg odd "$odd" '.file == $odd and .sound == false
  and ([.findings[].setting] == ["popup-pos"])' check.json >/dev/null ||
  fail "check --json: $(cat check.json)"

# Each finding's key is the member of show --json that holds its setting.
"$sxconf" new keys.com
printf '\x14' | dd of=keys.com bs=1 seek=28 conv=notrunc status=none
printf 'x' | dd of=keys.com bs=1 seek=69 conv=notrunc status=none
status=0
"$sxconf" check --json keys.com >keys.json || status=$?
[[ $status -eq 1 ]] || fail "check of a file with a long warning beep: exit code $status"
jq -e --slurpfile show show.json '[.findings[] | [.setting, .key]] ==
    [["lock", "lock"], ["warn-beep", "warnBeep"]]
  and ([.findings[].key] - ($show[0] | keys) == [])' keys.json >/dev/null ||
  fail "check --json keys: $(cat keys.json)"
printf 'x' | dd of=keys.com bs=1 seek=81 conv=notrunc status=none
"$sxconf" check --json keys.com >keys.json || true
jq -e '.findings == [{"setting": "version", "key": "versionDate",
  "message": .findings[0].message}]' keys.json >/dev/null ||
  fail "check --json of another version: $(cat keys.json)"

# A name that is not UTF-8 never reads as one that is: U+FFFD for each stray byte, and its
# bytes in fileBytes, the last member.
latin=$'lat\xe9.com'
utf8=$'lat\xc3\xa9.com'
"$sxconf" new "$latin"
"$sxconf" new "$utf8"
for command in show check; do
  "$sxconf" "$command" --json "$latin" | jq -e '.file == "lat\ufffd.com"
    and .fileBytes == "6c6174e92e636f6d" and (keys_unsorted | last) == "fileBytes"' >/dev/null ||
    fail "$command --json of a Latin-1 name: $("$sxconf" "$command" --json "$latin")"
  "$sxconf" "$command" --json "$utf8" | jq -e '.file == "lat\u00e9.com"
    and (has("fileBytes") | not)' >/dev/null || fail "$command --json of a UTF-8 name"
done

# A write past the file-size limit fails with its report instead of ending the process.
cp Sentinex.com before.com
status=0
err=$(ulimit -f 0; "$sxconf" set Sentinex.com lock=10:00 2>&1) || status=$?
[[ $status -eq 255 ]] || fail "a write past the file-size limit: exit code $status"
[[ $err == "sxconf: Sentinex.com: File too large while writing, file restored unchanged" ]] ||
  fail "it said: $err"
cmp -s Sentinex.com before.com || fail "a write past the file-size limit changed the file"

# "-" is standard input, through a pipe or a redirection; "./-" is a file named "-".
"$sxconf" show --json - <Sentinex.com | jq -e '.file == "-" and .lock.text == "10:00"' >/dev/null ||
  fail "show --json - did not read standard input"
[[ $(cat Sentinex.com | "$sxconf" check -) == "standard input: sound" ]] || fail "check - from a pipe"
"$sxconf" new ./-
printf 'x' | dd of=./- bs=1 seek=81 conv=notrunc status=none
status=0
out=$("$sxconf" check ./- <Sentinex.com) || status=$?
[[ $status -eq 1 && $out == "./-: version: version date <x1apr91> is not"* ]] ||
  fail "check ./-: exit code $status: $out"
status=0
err=$("$sxconf" show - </ 2>&1) || status=$?
[[ $status -eq 2 && $err == "sxconf: standard input: Device I/O error while reading" ]] ||
  fail "show - from a folder: exit code $status: $err"

mkfifo fifo
status=0
timeout 10 "$sxconf" show fifo 2>/dev/null || status=$?
[[ $status -eq 2 ]] || fail "show on a FIFO: exit code $status (124 means it waited)"

# Output that cannot be written is a failure, said on standard error.
for command in "show Sentinex.com" "show --json Sentinex.com" "check Sentinex.com" \
  "check --json Sentinex.com" "--help" "--version"; do
  status=0
  # shellcheck disable=SC2086
  "$sxconf" $command >/dev/full 2>err.txt || status=$?
  [[ $status -eq 255 ]] || fail "$command >/dev/full: exit code $status"
  grep -qx 'sxconf: standard output: No space left on device' err.txt ||
    fail "$command >/dev/full: $(cat err.txt)"
done

"$sxconf" --help | grep -q '^Usage: sxconf show'
status=0
"$sxconf" >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "no arguments: exit code $status"
echo "sxconf behaves as its manual says"
