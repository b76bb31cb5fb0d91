#!/usr/bin/env python3
"""Takes a picture of the web page in a browser engine: `-all` on a new sample file, the file
and five settings answered, the pop-up corner being typed and its help text scrolled to the
picture of the window, as in the README's screen picture.

    page_picture.py ENGINE PAGE OUTPUT.png

ENGINE is chromium, firefox or webkit (engines.py); the README's picture is Chromium's.
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import engines  # noqa: E402

WIDTH, HEIGHT = 1024, 800
KEYS = (["Enter"] + list("10:00") + ["Enter"] + list("secret") + ["Enter"] + list("secret") +
        ["Enter"] + list("09:45") + ["Enter", "Enter", "y", "Enter"] + ["ArrowDown"] * 8 +
        list("07:2"))
SCREEN_TEXT = "document.querySelector('#screen').textContent"


def main():
    engine = engines.installed_or_exit(sys.argv[1])
    page_path, output = os.path.abspath(sys.argv[2]), sys.argv[3]
    if not os.path.exists(page_path):
        print(f"{page_path} is missing: build it with "
              "cmake --preset web && cmake --build --preset web")
        return 1
    with tempfile.TemporaryDirectory() as folder, engine.Browser((WIDTH, HEIGHT)) as browser:
        page = browser.open_page(folder)
        page.resize(WIDTH, HEIGHT)
        page.navigate("file://" + page_path + "?args=-all")
        driver.wait_until(lambda: page.evaluate(SCREEN_TEXT).strip(), "the first screen")
        page.click("#sample")
        page.type_keys(KEYS)
        driver.wait_until(lambda: "pop up window?" in page.evaluate(SCREEN_TEXT) and
                          "►07:2" in page.evaluate(SCREEN_TEXT), "the pop-up corner")
        page.evaluate("document.fonts.ready.then(() => true)")
        # The blinking cursor held in its shown phase, so that the picture always has it.
        page.evaluate("document.getAnimations().forEach(a => { a.pause(); a.currentTime = 0; })")
        shot = page.screenshot()
        page.close()
    with open(output, "wb") as picture:
        picture.write(shot)
    print(f"wrote {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
