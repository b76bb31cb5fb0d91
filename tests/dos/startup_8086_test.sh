#!/usr/bin/env bash
# The start-up code that tests the processor, and the refusal it jumps to, must run on an 8086
# or a 286 as well, where DOSBox cannot run them: disassembled as 8086 code, they may use
# nothing but these 8086 instructions and no 32-bit operand or address. Argument: sxsetup.elf.
set -euo pipefail
elf=$1
address() { nm "$elf" | awk -v name="$1" '$3 == name { print "0x" $1 }'; }
listing() {
  objdump -d -M i8086 --start-address="$(address "$1")" --stop-address="$(address "$2")" "$elf" |
    grep -P '^\s+[0-9a-f]+:\t'
}
code=$(listing _start processor_checked; listing refuse cpu_message)
allowed='^(cld|pushf|popf|push|pop|mov|xor|test|jne|jmp|int)$'
faults=0
while IFS=$'\t' read -r _ _ instruction; do
  mnemonic=${instruction%% *}
  if [[ ! $mnemonic =~ $allowed || $instruction =~ (data32|addr32|%e[a-z]) ]]; then
    echo "not an 8086 instruction in the processor test: $instruction"
    faults=$((faults + 1))
  fi
done <<< "$code"
[[ -n $code ]] || { echo "no processor test found in $elf"; exit 1; }
exit $((faults > 0))
