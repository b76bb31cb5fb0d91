"""A driver of Firefox over WebDriver BiDi, which the browser speaks itself: a WebSocket
(Debian's python3-websocket) to the port the browser opens for remote control. The interface
is driver.py's.
"""

import base64
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading

import driver
from driver import Missing, ProtocolError

try:
    import websocket
except ImportError:
    websocket = None

# A fresh profile that reaches nothing but the page: whatever the browser would fetch on its
# own goes to a proxy that is not there.
PROFILE = {
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.download.folderList": 2,  # into browser.download.dir, set with the profile
    "browser.download.useDownloadDir": True,
    "browser.download.start_downloads_in_tmp_dir": False,
    "browser.download.always_ask_before_handling_new_types": False,
    "browser.download.alwaysOpenPanel": False,  # it would take the focus from the page
}
EVENTS = ["log.entryAdded", "network.beforeRequestSent"]
UNFINISHED = (".part",)  # a download in progress, beside its final name, still empty


def find_firefox():
    """The browser named by SX_FIREFOX, else firefox-esr or firefox on the PATH."""
    if websocket is None:
        raise Missing("python3-websocket is not installed (for Firefox's WebDriver BiDi)")
    return driver.find_program("SX_FIREFOX", ("firefox-esr", "firefox"),
                               "no Firefox found (firefox-esr on PATH or SX_FIREFOX)")


class Browser:
    """One headless Firefox with a fresh profile and one BiDi session, ended on close."""

    def __init__(self, window=(1280, 800)):
        self.window = window
        self.folder = tempfile.mkdtemp(prefix="sxsetup-firefox-")
        profile = os.path.join(self.folder, "profile")
        self.saved = os.path.join(self.folder, "downloads")
        os.mkdir(profile)
        os.mkdir(self.saved)
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            for name, value in dict(PROFILE, **{"browser.download.dir": self.saved}).items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self._log = open(os.path.join(self.folder, "browser.log"), "wb")
        # A process group of its own, so that nothing of the browser outlives close().
        self._process = subprocess.Popen(
            [find_firefox(), "--headless", "--no-remote", "--profile", profile,
             "--remote-debugging-port=0", f"--width={window[0]}", f"--height={window[1]}"],
            stdin=subprocess.DEVNULL, stdout=self._log, stderr=subprocess.PIPE,
            start_new_session=True)
        self._socket = None
        self._mail = driver.Mailbox()
        try:
            self._socket = websocket.create_connection(self._listening() + "/session",
                                                       suppress_origin=True)
            threading.Thread(target=self._read, daemon=True).start()
            self.send("session.new", {"capabilities": {}})
            self.send("session.subscribe", {"events": EVENTS})
        except BaseException:
            self.close()
            raise

    def _listening(self):
        """The address the browser says it listens on; the rest of its output goes to the
        log."""
        lines = []
        for line in iter(self._process.stderr.readline, b""):
            lines.append(line)
            found = re.search(rb"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                threading.Thread(target=self._copy_output, daemon=True).start()
                return found.group(1).decode()
        self._log.close()
        raise ProtocolError("Firefox ended without listening:\n" +
                            b"".join(lines).decode(errors="replace"))

    def _copy_output(self):
        with self._log:
            for line in iter(self._process.stderr.readline, b""):
                self._log.write(line)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self._socket:
            try:
                self.send("browser.close", limit=10)
            except (ProtocolError, TimeoutError, OSError, websocket.WebSocketException):
                pass
            self._socket.close()
        try:
            self._process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self._process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self._process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _read(self):
        while True:
            try:
                message = json.loads(self._socket.recv())
            except (websocket.WebSocketException, OSError, ValueError):
                break
            self._mail.deliver(message, "id" in message and
                               message.get("type") in ("success", "error"))
        self._mail.close()

    def send(self, method, params=None, limit=60.0):
        command_id = self._mail.new_id()
        self._socket.send(json.dumps({"id": command_id, "method": method,
                                      "params": params or {}}))
        message = self._mail.reply(command_id, limit, method)
        if message is None:
            raise ProtocolError(f"Firefox closed its socket during {method}")
        if message["type"] == "error":
            raise ProtocolError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message.get("result", {})

    def events(self):
        return self._mail.events()

    def open_page(self, downloads):
        context = self.send("browsingContext.create", {"type": "tab"})["context"]
        tab = Tab(self, context, downloads)
        tab.resize(*self.window)
        return tab


class Tab(driver.FolderDownloads):
    """One tab of the session, with what it logged, requested and downloaded."""

    unfinished = UNFINISHED

    def __init__(self, browser, context, downloads):
        self.browser = browser
        self.context = context
        self.downloads = downloads
        self.requests = []
        self.logged_errors = []

    def send(self, method, params):
        return self.browser.send(method, dict(params, context=self.context))

    def pump(self):
        for event in self.browser.events():
            method, params = event.get("method"), event.get("params", {})
            if params.get("context", params.get("source", {}).get("context")) != self.context:
                continue
            if method == "network.beforeRequestSent":
                self.requests.append(params["request"]["url"][:200])
            elif method == "log.entryAdded" and params.get("level") == "error":
                self.logged_errors.append(params.get("text"))

    def navigate(self, url):
        self.send("browsingContext.navigate", {"url": url, "wait": "complete"})

    def evaluate(self, expression):
        result = self.browser.send("script.evaluate", {
            "expression": driver.as_json(expression), "target": {"context": self.context},
            "awaitPromise": True, "resultOwnership": "none"})
        if result["type"] == "exception":
            raise ProtocolError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return json.loads(result["result"]["value"])

    def element(self, selector):
        result = self.browser.send("script.evaluate", {
            "expression": f"document.querySelector({json.dumps(selector)})",
            "target": {"context": self.context}, "awaitPromise": False})
        if result["type"] != "success" or result["result"].get("type") != "node":
            raise ProtocolError(f"the page has no {selector}")
        return {"sharedId": result["result"]["sharedId"]}

    def give_files(self, paths, selector="#file"):
        self.send("input.setFiles", {"element": self.element(selector), "files": paths})

    def drop_files(self, paths, selector):
        self.evaluate(driver.SCRATCH_INPUT)
        self.give_files(paths, "#driver-drop-source")
        self.evaluate(driver.drop_from_scratch(selector))

    def type_keys(self, keys, burst=False):
        self.send("input.performActions", {"actions": driver.key_actions(keys)})

    def run_before_page(self, source):
        self.browser.send("script.addPreloadScript", {
            "functionDeclaration": f"() => {{ {source} }}", "contexts": [self.context]})

    def touch_type(self, operations):
        driver.touch_from_script(self, operations)

    def click(self, selector):
        moves = [{"type": "pointerMove", "x": 0, "y": 0,
                  "origin": {"type": "element", "element": self.element(selector)}},
                 {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
        self.send("input.performActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": moves}]})

    def errors(self):
        self.pump()
        return list(self.logged_errors)

    def foreign_requests(self):
        self.pump()
        return [url for url in self.requests if not url.startswith(driver.LOCAL_SCHEMES)]

    def resize(self, width, height):
        self.send("browsingContext.setViewport", {"viewport": {"width": width, "height": height}})

    def screenshot(self):
        return base64.b64decode(self.send("browsingContext.captureScreenshot", {})["data"])

    def close(self):
        self.send("browsingContext.close", {})
        self.pump()
