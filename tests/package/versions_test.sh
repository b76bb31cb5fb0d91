#!/usr/bin/env bash
# The project's version, which the build takes from the Debian changelog, is the one the
# manual pages and the web page (its title) state.
# Arguments: the source folder, the folder of the built manual pages, the project version and,
# where the web page is built, the page.
set -euo pipefail
top=$1 pages=$2 version=$3 page=${4:-}
status=0
changelog=$(sed -n '1s/^sxsetup (\([^)]*\)).*/\1/p' "$top/debian/changelog")
[[ $changelog == "$version" ]] || {
  echo "debian/changelog is at '$changelog', the project at $version"
  status=1
}
for manual in sxsetup sxconf sxsetup-dos; do
  grep -q "^\.TH [A-Z]* 1 [0-9-]* \"SXSetup $version\" " "$pages/$manual.1" || {
    echo "$manual.1 does not say version $version: $(head -1 "$pages/$manual.1")"
    status=1
  }
done
if [[ -n $page ]]; then
  grep -q "<title>SXSetup $version</title>" "$page" || {
    echo "$page does not say version $version: $(grep -o '<title>.*</title>' "$page")"
    status=1
  }
fi
exit $status
