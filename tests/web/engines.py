"""The browser engines the page is tested in, each with the driver of driver.py's interface
that runs it, and what a script does when one is missing."""

import os
import sys

import bidi
import devtools
import webdriver
from driver import Missing

SKIPPED = 77  # CTest's SKIP_RETURN_CODE for the browser tests


class Engine:
    def __init__(self, name, find, browser):
        self.name = name
        self.find = find  # raises Missing when the engine or its driver is not installed
        self.Browser = browser  # Browser(window=(width, height)), a context manager


ENGINES = {
    "chromium": Engine("chromium", devtools.find_chromium, devtools.Browser),
    "firefox": Engine("firefox", bidi.find_firefox, bidi.Browser),
    "webkit": Engine("webkit", webdriver.find_webkit, webdriver.Browser),
}


def installed_or_exit(name):
    """The engine named, when it is installed; else ends the script: skipped (exit code 77)
    with the reason, or failed under CI (CI=true), which installs every engine."""
    engine = ENGINES[name]
    try:
        engine.find()
        return engine
    except Missing as missing:
        ci = os.environ.get("CI") == "true"
        print(("" if ci else "skipped: ") + str(missing) + (", and CI needs it" if ci else ""))
        sys.exit(1 if ci else SKIPPED)
