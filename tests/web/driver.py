"""What the page's test scripts ask of a browser, whatever the engine: one small interface with
a driver per protocol (devtools.py for Chromium, bidi.py for Firefox, webdriver.py for
WebKitGTK), so that a case is written once.

    with engine.Browser() as browser:          # engine: engines.ENGINES[name]
        tab = browser.open_page(download_folder)
        tab.navigate("file:///.../sxsetup.html")
        tab.give_files([path])                  # through the page's file input
        tab.drop_files([path], "#status")       # dropped on an element
        tab.type_keys(["a", "Enter"])           # characters, or the names in KEY_NAMES
        tab.evaluate("document.title")          # an expression (a promise is awaited)
        tab.click("#save")                      # a pointer click at the element's middle
        tab.touch_type([("compose", "1")])      # a touch screen's keyboard in the focused
                                                # field: ("compose", text) shows text being
                                                # composed, ("commit", text) ends it with
                                                # text, ("insert", text) puts text in at once,
                                                # ("delete",) is its Backspace, ("enter",) Enter
        tab.run_before_page(source)             # in each document loaded after, first of all
                                                # (not in WebKit: classic WebDriver cannot)
        tab.wait_for_download(1)                # until 1 file is saved in download_folder
        tab.download_count()                    # the files saved so far
        tab.errors()                            # console errors and uncaught exceptions
        tab.foreign_requests()                  # requests for non-local URLs; None: not seen
        tab.resize(1024, 800)                   # the size of the page's viewport
        tab.screenshot()                        # PNG bytes
        tab.close()

Shared here: the errors, the wait, and what the WebDriver drivers have in common.
"""

import json
import os
import queue
import shutil
import socket
import threading
import time

LOCAL_SCHEMES = ("file:", "data:", "blob:")

# WebDriver's codes of the named keys the tests type.
KEY_NAMES = {
    "Enter": "\ue007",
    "Backspace": "\ue003",
    "Escape": "\ue00c",
    "ArrowUp": "\ue013",
    "ArrowDown": "\ue015",
    "Tab": "\ue004",
}


class Missing(Exception):
    """Something the tests need is not installed."""


class ProtocolError(Exception):
    pass


def wait_until(condition, what, limit=20.0, step=0.02):
    """Polls condition() until it gives something true, at most `limit` seconds."""
    deadline = time.monotonic() + limit
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {limit:.0f} s for {what}")
        time.sleep(step)


def find_program(variable, names, missing):
    """The program that the environment variable names, else the first of names on the PATH;
    Missing with the text `missing` when there is none."""
    named = os.environ.get(variable)
    if named:
        found = shutil.which(named)
        if not found:
            raise Missing(f"{variable} names no program: {named}")
        return found
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise Missing(missing)


class Downloads:
    """A tab's wait for its downloads, over the count its driver keeps (download_count)."""

    def wait_for_download(self, count, limit=20.0):
        wait_until(lambda: self.download_count() >= count, "the download to finish", limit)


class FolderDownloads(Downloads):
    """Downloads that the browser saves into its own folder (browser.saved), each moved into
    the tab's (downloads) once finished; `unfinished` names a download still in progress."""

    unfinished = ()
    finished_downloads = 0

    def download_count(self):
        self.finished_downloads += move_downloads(self.browser.saved, self.downloads,
                                                  self.unfinished)
        return self.finished_downloads


class Mailbox:
    """A browser's messages as its reader thread sorts them: replies to numbered commands,
    which a caller waits for, and events, which it takes when it likes."""

    def __init__(self):
        self._last_id = 0
        self._replies = {}
        self._closed = False
        self._events = queue.Queue()
        self._lock = threading.Condition()

    def new_id(self):
        with self._lock:
            self._last_id += 1
            return self._last_id

    def deliver(self, message, is_reply):
        if not is_reply:
            self._events.put(message)
            return
        with self._lock:
            self._replies[message["id"]] = message
            self._lock.notify_all()

    def close(self):
        """The browser's end of the connection is gone: no reply comes any more."""
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def reply(self, command_id, limit, what):
        """The reply to the command; None when the browser went away before it came."""
        with self._lock:
            if not self._lock.wait_for(lambda: command_id in self._replies or self._closed,
                                       limit):
                raise TimeoutError(f"no reply to {what} in {limit:.0f} s")
            return self._replies.pop(command_id, None)

    def events(self):
        """The events that arrived since the last call."""
        taken = []
        while True:
            try:
                taken.append(self._events.get_nowait())
            except queue.Empty:
                return taken


def free_port():
    """A TCP port on the loopback interface that nothing listens on just now."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def move_downloads(source, destination, unfinished):
    """Moves the finished downloads from the browser's download folder to `destination`; how
    many it moved. While a download is in progress (a file whose name ends in one of
    `unfinished`, named as the browser likes) the browser may hold the final name with an
    empty file, so nothing is moved then, nor ever an empty file (no file the tests save is
    empty)."""
    names = os.listdir(source)
    if any(name.endswith(unfinished) for name in names):
        return 0
    finished = [name for name in names if os.path.getsize(os.path.join(source, name)) > 0]
    for name in finished:
        shutil.move(os.path.join(source, name), os.path.join(destination, name))
    return len(finished)


def key_actions(keys):
    """The WebDriver key actions that press and release each key in turn."""
    actions = []
    for key in keys:
        value = KEY_NAMES.get(key, key)
        actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    return [{"type": "key", "id": "keyboard", "actions": actions}]


def as_json(expression):
    """An expression whose value is that of `expression` (a promise awaited) as JSON text, so
    that every driver reads it back the same way."""
    return f"Promise.resolve(({expression})).then((value) => JSON.stringify(value ?? null))"


# A scratch file input the WebDriver drivers fill with the files to drop, since WebDriver can
# hand files only to an input; drop_from_scratch then drops them on the element as a drag from
# outside the page would.
SCRATCH_INPUT = r"""(() => {
  const input = document.createElement('input');
  input.type = 'file';
  input.multiple = true;
  input.id = 'driver-drop-source';
  input.style.cssText = 'position: fixed; left: 0; top: 0; opacity: 0';
  document.body.appendChild(input);
  return true;
})()"""


def drop_from_scratch(selector):
    return r"""(() => {
  const input = document.querySelector('#driver-drop-source');
  const target = document.querySelector(%s);
  const data = new DataTransfer();
  for (const file of input.files) data.items.add(file);
  input.remove();
  const box = target.getBoundingClientRect();
  const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 };
  for (const type of ['dragenter', 'dragover', 'drop']) {
    target.dispatchEvent(new DragEvent(type, { ...at, dataTransfer: data, bubbles: true,
                                               cancelable: true }));
  }
  return data.files.length;
})()""" % json.dumps(selector)


# Dispatches each [interface, type, init] event at the focused field, bubbling.
DISPATCH = r"""((events) => {
  const field = document.activeElement;
  for (const [kind, type, init] of events) {
    field.dispatchEvent(new window[kind](type, { bubbles: true, ...init }));
  }
  return true;
})(%s)"""


def input_events(input_type, data, composing):
    init = {"inputType": input_type, "data": data, "isComposing": composing}
    return [["InputEvent", "beforeinput", init], ["InputEvent", "input", init]]


def touch_from_script(tab, operations):
    """A touch screen's keyboard for a driver whose protocol has no input method: the events of
    each operation dispatched from the page's script, in the order the standards give (a
    composition's input while it is open, then its end; Backspace as a key the keyboard does
    not name, then the deletion), and Enter as a key press."""
    composing = False
    for operation, *text in operations:
        if operation == "enter":
            tab.type_keys(["Enter"])
            continue
        if operation in ("compose", "commit"):
            events = [] if composing else [["CompositionEvent", "compositionstart", {"data": ""}]]
            events.append(["CompositionEvent", "compositionupdate", {"data": text[0]}])
            events += input_events("insertCompositionText", text[0], True)
            composing = operation == "compose"
            if not composing:
                events.append(["CompositionEvent", "compositionend", {"data": text[0]}])
        elif operation == "insert":
            events = input_events("insertText", text[0], False)
        else:
            key = {"key": "Unidentified"}
            events = ([["KeyboardEvent", "keydown", key]] +
                      input_events("deleteContentBackward", None, False) +
                      [["KeyboardEvent", "keyup", key]])
        tab.evaluate(DISPATCH % json.dumps(events))
