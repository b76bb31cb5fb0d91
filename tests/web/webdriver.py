"""A driver of WebKitGTK over classic WebDriver (HTTP): Debian's WebKitWebDriver starts the
MiniBrowser of libwebkit2gtk-4.1 on a display of its own (Xvfb), in a D-Bus session of its own
and with a HOME of its own, whose download folder catches the saved files. The interface is
driver.py's; WebKit shows no network log, and console errors are read from the page's own
record of them (window.sxsetup.errors).
"""

import base64
import glob
import json
import os
import shutil
import signal
import subprocess
import tempfile
import urllib.error
import urllib.request

import driver
from driver import Missing, ProtocolError, wait_until

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"
UNFINISHED = (".wkdownload",)  # a download in progress, before WebKit gives it its name
SCREEN = "1600x1200x24"  # the virtual display, larger than any window the tests ask for


def find_webkit():
    """WebKitWebDriver, the MiniBrowser it starts and what gives it a display and D-Bus."""
    found = {name: shutil.which(name) for name in ("WebKitWebDriver", "Xvfb", "dbus-run-session")}
    browsers = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser"))
    missing = [name for name, path in found.items() if not path] + ([] if browsers else
                                                                     ["MiniBrowser"])
    if missing:
        raise Missing(f"no WebKitGTK: {', '.join(missing)} not found (Debian's "
                      "webkit2gtk-driver, xvfb and dbus)")
    return found, browsers[0]


def start_display(log):
    """Starts Xvfb on a display number it picks itself; its process and the number."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        process.wait()
        raise ProtocolError("Xvfb did not start")
    return process, number


class Browser:
    """One WebKitWebDriver with its display, D-Bus session and HOME; every open_page is a
    session of its own (a MiniBrowser of its own)."""

    def __init__(self, window=(1280, 800)):
        programs, self.minibrowser = find_webkit()
        self.window = window
        self.folder = tempfile.mkdtemp(prefix="sxsetup-webkit-")
        home = os.path.join(self.folder, "home")
        self.saved = os.path.join(home, "Downloads")
        os.makedirs(os.path.join(home, ".config"))
        os.mkdir(self.saved)
        with open(os.path.join(home, ".config", "user-dirs.dirs"), "w", encoding="utf-8") as dirs:
            dirs.write(f'XDG_DOWNLOAD_DIR="{self.saved}"\n')
        self._log = open(os.path.join(self.folder, "browser.log"), "wb")
        self._display, number = start_display(self._log)
        self._driver = None
        try:
            self._start_driver(programs, home, number)
        except BaseException:
            self.close()
            raise

    def _start_driver(self, programs, home, number):
        environment = {key: value for key, value in os.environ.items()
                       if not key.startswith(("XDG_", "WAYLAND_", "DBUS_"))}
        environment.update(HOME=home, DISPLAY=":" + number, GDK_BACKEND="x11", NO_AT_BRIDGE="1")
        if os.geteuid() == 0:
            # As root (in CI, a container, a chroot) WebKit's sandbox may refuse to start, for
            # want of user namespaces; the page it loads is the project's own.
            environment["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
        self.port = driver.free_port()
        self._driver = subprocess.Popen(
            [programs["dbus-run-session"], "--", programs["WebKitWebDriver"],
             f"--port={self.port}"], env=environment, stdin=subprocess.DEVNULL,
            stdout=self._log, stderr=self._log, start_new_session=True)
        wait_until(self._ready, "WebKitWebDriver to answer", 20)

    def _ready(self):
        if self._driver.poll() is not None:
            raise ProtocolError("WebKitWebDriver ended:\n" + self.log())
        try:
            return self.request("GET", "/status", limit=2)
        except (OSError, ProtocolError):
            return None

    def log(self):
        with open(os.path.join(self.folder, "browser.log"), "rb") as log:
            return log.read().decode(errors="replace")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        # The driver's process group (dbus-run-session, its D-Bus daemon, the driver and the
        # browsers it started), then the display.
        for signal_number in (signal.SIGTERM, signal.SIGKILL) if self._driver else ():
            try:
                os.killpg(self._driver.pid, signal_number)
                self._driver.wait(timeout=10)
                break
            except ProcessLookupError:
                break
            except subprocess.TimeoutExpired:
                continue
        self._display.terminate()
        self._display.wait()
        self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def request(self, method, path, body=None, limit=60.0):
        data = None if body is None else json.dumps(body).encode()
        asked = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data,
                                       method=method,
                                       headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(asked, timeout=limit) as answer:
                return json.loads(answer.read())["value"]
        except urllib.error.HTTPError as error:
            value = json.loads(error.read() or b"{}").get("value", {})
            raise ProtocolError(f"{method} {path}: {value.get('error')}: "
                                f"{value.get('message')}") from None

    def open_page(self, downloads):
        session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": self.minibrowser, "args": ["--automation"]}}}})
        tab = Tab(self, session["sessionId"], downloads)
        tab.resize(*self.window)
        return tab


class Tab(driver.FolderDownloads):
    """One WebDriver session: a MiniBrowser window."""

    unfinished = UNFINISHED

    def __init__(self, browser, session, downloads):
        self.browser = browser
        self.path = f"/session/{session}"
        self.downloads = downloads

    def send(self, method, path="", body=None):
        return self.browser.request(method, self.path + path, body)

    def navigate(self, url):
        self.send("POST", "/url", {"url": url})

    def evaluate(self, expression):
        script = (f"const done = arguments[0]; {driver.as_json(expression)}.then("
                  "(json) => done({json}), (error) => done({error: String(error)}));")
        result = self.send("POST", "/execute/async", {"script": script, "args": []})
        if "error" in result:
            raise ProtocolError(f"{expression}: {result['error']}")
        return json.loads(result["json"])

    def element(self, selector):
        return self.send("POST", "/element", {"using": "css selector", "value": selector})[ELEMENT]

    def give_files(self, paths, selector="#file"):
        self.send("POST", f"/element/{self.element(selector)}/value", {"text": "\n".join(paths)})

    def drop_files(self, paths, selector):
        self.evaluate(driver.SCRATCH_INPUT)
        self.give_files(paths, "#driver-drop-source")
        self.evaluate(driver.drop_from_scratch(selector))

    def type_keys(self, keys, burst=False):
        self.send("POST", "/actions", {"actions": driver.key_actions(keys)})

    @staticmethod
    def run_before_page(source):
        raise ProtocolError("classic WebDriver cannot run a script before the page's own")

    def touch_type(self, operations):
        driver.touch_from_script(self, operations)

    def click(self, selector):
        """WebDriver's element click: at the element's middle, failing when another element
        would take the click there."""
        self.send("POST", f"/element/{self.element(selector)}/click", {})

    def errors(self):
        return self.evaluate("window.sxsetup ? window.sxsetup.errors : ['the page has no "
                             "record of errors']")

    @staticmethod
    def foreign_requests():
        return None

    def resize(self, width, height):
        """Sizes the window so that its viewport has the size asked for."""
        self.send("POST", "/window/rect", {"width": width, "height": height})
        inner = self.evaluate("[window.innerWidth, window.innerHeight]")
        if inner != [width, height]:
            self.send("POST", "/window/rect", {"width": 2 * width - inner[0],
                                               "height": 2 * height - inner[1]})

    def screenshot(self):
        return base64.b64decode(self.send("GET", "/screenshot"))

    def close(self):
        self.send("DELETE")
