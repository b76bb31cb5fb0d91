#!/usr/bin/python3
"""Makes the page's shell for emcc: the template with its styles (the PC palette and a CP437
subset of the font, as WOFF2 inside a data URL), its script, the version and the font's licence
notice in place. The glyph list and the palette come from the program's tables, printed by
page_assets."""
import argparse
import base64
import html
import io
import subprocess

from fontTools import subset
from fontTools.ttLib import TTFont


def tool_output(node, assets, what):
    return subprocess.run([node, assets, what], check=True, capture_output=True, text=True).stdout


def font_woff2(ttf, code_points):
    """The subset as WOFF2; the same bytes for the same font whenever it is made: the head
    table keeps the font's own time stamps rather than getting the time of the making."""
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.drop_tables += ["FFTM"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    font = TTFont(ttf, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=code_points)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def licence_notice(copyright_file):
    """The copyright and licence paragraph of the font files in Debian's copyright file."""
    text = open(copyright_file, encoding="utf-8").read()
    start = text.index("\n", text.index("Files: *")) + 1
    end = text.find("\nFiles:", start)
    notice = text[start:end if end >= 0 else len(text)].strip()
    return "\n".join(line[1:] if line.startswith(" ") else line for line in notice.splitlines())


def main():
    parser = argparse.ArgumentParser()
    names = ("template", "style", "script", "font", "licence", "node", "assets", "version", "out")
    for name in names:
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    glyphs = tool_output(args.node, args.assets, "glyphs").split()
    code_points = sorted({int(g[2:], 16) for g in glyphs})
    woff2 = base64.b64encode(font_woff2(args.font, code_points)).decode("ascii")
    style = open(args.style, encoding="utf-8").read().replace("@FONT_WOFF2@", woff2)
    style += tool_output(args.node, args.assets, "palette")
    page = open(args.template, encoding="utf-8").read()
    page = page.replace("@PAGE_VERSION@", args.version)
    page = page.replace("@PAGE_STYLE@", style.strip())
    page = page.replace("@PAGE_SCRIPT@", open(args.script, encoding="utf-8").read().strip())
    page = page.replace("@FONT_LICENCE@", html.escape(licence_notice(args.licence)))
    open(args.out, "w", encoding="utf-8").write(page)


if __name__ == "__main__":
    main()
