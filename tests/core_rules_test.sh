#!/usr/bin/env bash
# The portable core's house rules, read from its sources: no folder includes one above it, no
# operating-system header and none of the standard library's compiled parts (iostreams,
# std::map, std::variant and the like), and no exceptions. Argument: the source tree's src/.
set -euo pipefail
cd "$1"

# Floors from the bottom up; a folder may include its own and those below it.
declare -A floor=([platform]=0 [settingsfile]=1 [screen]=2 [questions]=3 [run]=4 [conf]=5 [tools]=5)
# The core: the middle floors but the entry points, and platform/'s own files (the interfaces,
# the memory backends and what every backend shares); each backend has a folder of platform/.
core_files() {
  find settingsfile screen questions run -name '*.h' -o -name '*.cpp' | grep -vE '^run/[A-Za-z]*Main\.cpp$|^run/main\.cpp$'
  find platform -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp'
}
banned='^(iostream|istream|ostream|fstream|sstream|map|variant|filesystem|thread|mutex|csignal|exception|stdexcept|.*\.h|.*/.*)$'

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}
for file in $(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||'); do
  from=${file%%/*}
  while read -r target; do
    to=${target%%/*}
    if [[ -n ${floor[$to]:-} && $to != "$from" && ${floor[$to]} -ge ${floor[$from]} ]]; then
      fault "$file includes $target, from a floor not below its own"
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
for file in $(core_files); do
  while read -r header; do
    if [[ $header =~ $banned ]]; then
      fault "$file includes <$header>, which the portable core does without"
    fi
  done < <(sed -n 's/^#include <\([^>]*\)>.*/\1/p' "$file")
  while read -r target; do
    if [[ $target == platform/*/* ]]; then
      fault "$file includes $target, a platform backend's header"
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  if grep -nE '\b(throw|try|catch)\b' "$file" | grep -vE '^[0-9]+:\s*//'; then
    fault "$file throws or catches"
  fi
done
exit $((faults > 0))
