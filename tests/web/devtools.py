"""A small driver of headless Chromium over the DevTools protocol, through the browser's
debugging pipe (file descriptors 3 and 4, one JSON message per NUL-terminated record), with
nothing but Python's standard library. Its Page has driver.py's interface, and more.

    with Browser() as browser:
        page = browser.open_page(download_folder)
        page.navigate("file:///.../sxsetup.html")
        page.type_keys(["a", "Enter"])
"""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import threading

from driver import (LOCAL_SCHEMES, Downloads, Missing, ProtocolError,  # noqa: F401
                    Mailbox, find_program, wait_until)

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"]

# The key events of the keys the dialogue reads: Windows virtual key code and DOM code.
NAMED_KEYS = {
    "Enter": (13, "Enter", "\r"),
    "Backspace": (8, "Backspace", ""),
    "Escape": (27, "Escape", ""),
    "ArrowUp": (38, "ArrowUp", ""),
    "ArrowDown": (40, "ArrowDown", ""),
    "Tab": (9, "Tab", ""),
}


def find_chromium():
    """The browser named by SX_CHROMIUM, else the first one on the PATH."""
    return find_program("SX_CHROMIUM", ("chromium", "chromium-browser", "google-chrome"),
                        "no browser found (chromium on PATH or SX_CHROMIUM)")


class Browser:
    """One headless browser process with a fresh profile, ended on close."""

    def __init__(self, window=(1280, 800)):
        self.folder = tempfile.mkdtemp(prefix="sxsetup-browser-")
        commands_read, self._commands = os.pipe()
        self._replies, replies_write = os.pipe()
        flags = FLAGS + [f"--user-data-dir={self.folder}/profile", "--remote-debugging-pipe",
                         f"--window-size={window[0]},{window[1]}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # the browser refuses to start as root with its sandbox

        def as_pipe_ends():
            # Moved out of the way first, so that neither end overwrites the other.
            read_end = fcntl.fcntl(commands_read, fcntl.F_DUPFD, 10)
            write_end = fcntl.fcntl(replies_write, fcntl.F_DUPFD, 10)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self._log = open(os.path.join(self.folder, "browser.log"), "wb")
        self._process = subprocess.Popen(
            [find_chromium()] + flags + ["about:blank"], stdin=subprocess.DEVNULL,
            stdout=self._log, stderr=self._log, preexec_fn=as_pipe_ends, pass_fds=(3, 4),
            close_fds=True)
        os.close(commands_read)
        os.close(replies_write)
        self._mail = Mailbox()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.send("Browser.close")
        except (ProtocolError, TimeoutError, OSError):
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        os.close(self._commands)
        self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def log(self):
        with open(os.path.join(self.folder, "browser.log"), "rb") as log:
            return log.read().decode(errors="replace")

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._replies, 1 << 16)
            if not chunk:
                break
            pending += chunk
            *records, pending = pending.split(b"\0")
            for record in records:
                message = json.loads(record)
                self._mail.deliver(message, "id" in message)
        self._mail.close()

    def post(self, method, params=None, session=None):
        """Sends a command and returns its id without waiting for the reply."""
        command_id = self._mail.new_id()
        message = {"id": command_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        return command_id

    def reply(self, command_id, limit=30.0):
        message = self._mail.reply(command_id, limit, f"command {command_id}")
        if message is None:
            raise ProtocolError("the browser closed its pipe:\n" + self.log())
        if "error" in message:
            raise ProtocolError(message["error"].get("message", str(message["error"])))
        return message.get("result", {})

    def send(self, method, params=None, session=None):
        return self.reply(self.post(method, params, session))

    def events(self):
        """The events that arrived since the last call."""
        return self._mail.events()

    def open_page(self, downloads):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})
        self.send("Browser.setDownloadBehavior",
                  {"behavior": "allow", "downloadPath": downloads, "eventsEnabled": True})
        page = Page(self, target, session["sessionId"], downloads)
        # A headless tab has no focus of its own; the page's focus rules need it.
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        return page


class Page(Downloads):
    """One tab: navigation, keys, files, the page's state, every request it made and every
    error it reported."""

    def __init__(self, browser, target, session, downloads):
        self.browser = browser
        self.target = target
        self.session = session
        self.downloads = downloads
        self.requests = []  # the URL of every request the page made
        self.finished_downloads = []
        self.exceptions = []
        self.console_errors = []
        for domain in ("Page", "Network", "Runtime", "DOM", "Log"):
            self.send(domain + ".enable")

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})
        self.browser.events()

    def pump(self):
        """Takes the events that arrived: requests, downloads, uncaught exceptions."""
        for event in self.browser.events():
            method, params = event["method"], event.get("params", {})
            if method == "Network.requestWillBeSent":
                self.requests.append(params["request"]["url"])
            elif method == "Browser.downloadProgress" and params["state"] == "completed":
                self.finished_downloads.append(params["guid"])
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.exceptions.append(details.get("exception", {}).get("description")
                                       or details.get("text"))
            elif method == "Runtime.consoleAPICalled" and params["type"] == "error":
                self.console_errors.append(" ".join(
                    str(argument.get("value", argument.get("description")))
                    for argument in params["args"]))
            elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                self.console_errors.append(params["entry"]["text"])

    def errors(self):
        """The uncaught exceptions and console errors so far."""
        self.pump()
        return self.exceptions + self.console_errors

    def foreign_requests(self):
        self.pump()
        return [url for url in self.requests if not url.startswith(LOCAL_SCHEMES)]

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})
        wait_until(lambda: self.evaluate("document.readyState") == "complete", "the page to load")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def node(self, selector):
        root = self.send("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        found = self.send("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        if not found:
            raise ProtocolError(f"the page has no {selector}")
        return found

    def give_files(self, paths, selector="#file"):
        self.send("DOM.setFileInputFiles", {"nodeId": self.node(selector), "files": paths})

    def middle(self, selector):
        box = self.send("DOM.getBoxModel", {"nodeId": self.node(selector)})["model"]["content"]
        return (box[0] + box[4]) / 2, (box[1] + box[5]) / 2

    def resize(self, width, height):
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def drop_files(self, paths, selector):
        """Drags the files from outside the browser and drops them on the element."""
        x, y = self.middle(selector)
        data = {"items": [], "files": paths, "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.send("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data})

    def click(self, selector):
        """A real mouse click at the middle of the element."""
        x, y = self.middle(selector)
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def run_before_page(self, source):
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def touch_type(self, operations):
        """The touch keyboard's operations through the browser's own input method."""
        for operation, *text in operations:
            if operation == "compose":
                self.send("Input.imeSetComposition",
                          {"text": text[0], "selectionStart": len(text[0]),
                           "selectionEnd": len(text[0])})
            elif operation in ("commit", "insert"):
                self.send("Input.insertText", {"text": text[0]})
            elif operation == "delete":
                # A phone keyboard's Backspace: a key it does not name, and the deletion.
                for kind in ("rawKeyDown", "keyUp"):
                    self.send("Input.dispatchKeyEvent",
                              {"type": kind, "key": "Unidentified", "windowsVirtualKeyCode": 229,
                               "commands": ["deleteBackward"] if kind == "rawKeyDown" else []})
            else:
                self.type_keys(["Enter"])

    @staticmethod
    def key_events(key):
        """The keyDown and keyUp of one key: a character, or a name of NAMED_KEYS."""
        if key in NAMED_KEYS:
            code, dom_code, text = NAMED_KEYS[key]
            down = {"type": "rawKeyDown" if not text else "keyDown", "key": key, "code": dom_code,
                    "windowsVirtualKeyCode": code, "text": text, "unmodifiedText": text}
        else:
            upper = key.upper()
            code = ord(upper) if len(upper) == 1 and upper.isascii() and upper.isalnum() else 0
            down = {"type": "keyDown", "key": key, "text": key, "unmodifiedText": key,
                    "windowsVirtualKeyCode": code}
        up = {k: v for k, v in down.items() if k not in ("text", "unmodifiedText")}
        up["type"] = "keyUp"
        return [down, up]

    def type_keys(self, keys, burst=False):
        """Types the keys one after another, each waiting for the browser to take the last
        one; a burst sends them all before it waits for any."""
        posted = []
        for key in keys:
            for event in self.key_events(key):
                posted.append(self.browser.post("Input.dispatchKeyEvent", event, self.session))
                if not burst:
                    self.browser.reply(posted.pop())
        for command in posted:
            self.browser.reply(command)

    def download_count(self):
        self.pump()
        return len(self.finished_downloads)
