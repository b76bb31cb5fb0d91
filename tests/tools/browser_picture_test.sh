#!/usr/bin/env bash
# Loads the README's picture into headless Chromium and checks that every character is drawn
# at its cell, comparing the drawn screen with the screen it was made from. Without a browser
# the test is skipped (exit code 77), except under CI, where a missing browser fails it.
# Arguments: the screen_picture program, the committed picture. SX_CHROMIUM names a browser.
set -euo pipefail
picture_tool=$1
picture=$2
here=$(cd "$(dirname "$0")" && pwd)

browser=${SX_CHROMIUM:-}
if [[ -z $browser ]]; then
  browser=$(command -v chromium || command -v chromium-browser || command -v google-chrome || true)
fi
if [[ -z $browser ]]; then
  if [[ ${CI:-} == true ]]; then
    echo "no browser found (chromium on PATH or SX_CHROMIUM), and CI needs one"
    exit 1
  fi
  echo "skipped: no browser found (chromium on PATH or SX_CHROMIUM)"
  exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$picture_tool" "$tmp/drawn.svg" "$tmp/rows.txt"
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>'
  cat "$picture"
  echo '<pre id="verdict">not run</pre><script>'
  printf 'const expectedRows = %s;\n' "$(jq -Rn '[inputs]' <"$tmp/rows.txt")"
  cat "$here/picture_positions.js"
  echo '</script></body></html>'
} >"$tmp/page.html"

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$tmp/profile")
if [[ $(id -u) -eq 0 ]]; then
  flags+=(--no-sandbox)  # the browser refuses to start as root with its sandbox
fi
"$browser" "${flags[@]}" --dump-dom "file://$tmp/page.html" >"$tmp/dom.html" 2>"$tmp/browser.log" || {
  cat "$tmp/browser.log"; exit 1; }
verdict=$(perl -0ne 'print $1 if m{<pre id="verdict">(.*?)</pre>}s' "$tmp/dom.html")
if [[ $verdict != OK ]]; then
  echo "the browser draws $picture's characters away from their cells:"
  echo "$verdict"
  exit 1
fi
echo "every character of $picture is drawn at its cell"
