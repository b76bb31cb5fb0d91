#!/usr/bin/python3
"""Puts into the built page's content security policy the hashes of its inline scripts and
styles, so that the policy allows exactly those: emcc has put its script into the page by
then. The shell's policy names them @SCRIPT_HASHES@ and @STYLE_HASHES@."""
import base64
import hashlib
import re
import sys


def hashes(page, element):
    """The CSP sources of each inline element's text, as the browser reads it: up to the first
    closing tag."""
    texts = re.findall(rf"<{element}>(.*?)</{element}>", page, re.DOTALL)
    return " ".join(
        "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"
        for text in texts)


def main():
    path = sys.argv[1]
    page = open(path, encoding="utf-8").read()
    for name in ("@SCRIPT_HASHES@", "@STYLE_HASHES@"):
        if page.count(name) != 1:
            sys.exit(f"{path}: the policy does not name {name} once")
    page = page.replace("@SCRIPT_HASHES@", hashes(page, "script"))
    page = page.replace("@STYLE_HASHES@", hashes(page, "style"))
    open(path, "w", encoding="utf-8").write(page)


if __name__ == "__main__":
    main()
