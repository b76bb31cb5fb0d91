#!/usr/bin/env python3
"""Takes the README's picture of the web page with the tests' browser: `-all` on a new sample
file, the file and five settings answered, the pop-up corner being typed and its help text
scrolled to the picture of the window, as in the README's screen picture.

    page_picture.py PAGE OUTPUT.png
"""

import base64
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

WIDTH, HEIGHT = 1024, 800
KEYS = (["Enter"] + list("10:00") + ["Enter"] + list("secret") + ["Enter"] + list("secret") +
        ["Enter"] + list("09:45") + ["Enter", "Enter", "y", "Enter"] + ["ArrowDown"] * 8 +
        list("07:2"))
SCREEN_TEXT = "document.querySelector('#screen').textContent"


def main():
    page_path, output = os.path.abspath(sys.argv[1]), sys.argv[2]
    if not os.path.exists(page_path):
        print(f"{page_path} is missing: build it with "
              "cmake --preset web && cmake --build --preset web")
        return 1
    with tempfile.TemporaryDirectory() as folder, devtools.Browser((WIDTH, HEIGHT)) as browser:
        page = browser.open_page(folder)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        page.navigate("file://" + page_path + "?args=-all")
        devtools.wait_until(lambda: page.evaluate(SCREEN_TEXT).strip(), "the first screen")
        page.click("#sample")
        page.type_keys(KEYS)
        devtools.wait_until(lambda: "pop up window?" in page.evaluate(SCREEN_TEXT) and
                            "►07:2" in page.evaluate(SCREEN_TEXT), "the pop-up corner")
        page.evaluate("document.fonts.ready.then(() => true)")
        # The blinking cursor held in its shown phase, so that the picture always has it.
        page.evaluate("document.getAnimations().forEach(a => { a.pause(); a.currentTime = 0; })")
        shot = page.send("Page.captureScreenshot", {"format": "png"})["data"]
    with open(output, "wb") as picture:
        picture.write(base64.b64decode(shot))
    print(f"wrote {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
