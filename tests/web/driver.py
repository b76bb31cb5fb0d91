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
import shutil
import socket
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
