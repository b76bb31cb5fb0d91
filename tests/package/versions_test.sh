#!/usr/bin/env bash
# The project's version is the one in the Debian changelog and on both manual pages.
# Arguments: the source folder, the project version.
set -euo pipefail
top=$1
version=$2
status=0
changelog=$(sed -n '1s/^sxsetup (\([^)]*\)).*/\1/p' "$top/debian/changelog")
[[ $changelog == "$version" ]] || {
  echo "debian/changelog is at '$changelog', the project at $version"
  status=1
}
for page in sxsetup sxconf; do
  grep -q "^\.TH [A-Z]* 1 [0-9-]* \"SXSetup $version\" " "$top/man/$page.1" || {
    echo "man/$page.1 does not say version $version: $(head -1 "$top/man/$page.1")"
    status=1
  }
done
exit $status
