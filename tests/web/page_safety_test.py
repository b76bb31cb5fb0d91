#!/usr/bin/env python3
"""What the web page must never do to the user's files and words, case by case in headless
Chromium.

    page_safety_test.py CASE PAGE SXCONF

Each case is written against a few operations of a Session (open the page, give or drop files,
type keys on a keyboard or a touch screen's, read the page's state, click, catch a download),
so that another browser's driver can give them too. SXCONF (the project's sxconf) writes the
files given and reads the settings of the files saved. Without a browser the case is skipped
(exit code 77), except under CI (CI=true); a missing page fails it.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

SKIPPED = 77
LIMIT = 15.0  # seconds the page may take to reach a state

SAVE_OFFERED = """(() => { const save = document.querySelector('#save');
  return !save.hidden && save.getClientRects().length > 0 ? save.textContent : null; })()"""
EXIT = "(document.querySelector('#status').dataset.exit || null)"
STATUS = "document.querySelector('#status').textContent"
NOTE = "document.querySelector('#note').textContent"
FILES = "document.querySelector('#files').textContent"
SCREEN = """(() => ({ rows: Array.from(document.querySelector('#screen').children,
                                       (row) => row.textContent),
  cursor: [document.querySelector('#screen').dataset.cursorRow,
           document.querySelector('#screen').dataset.cursorColumn],
  tones: window.sxsetup.tones.map((t) => [t.hz, t.ticks]) }))()"""
# Whether leaving the page now would make the browser ask first.
ASKS_BEFORE_LEAVING = """(() => { const leaving = new Event('beforeunload', { cancelable: true });
  window.dispatchEvent(leaving); return leaving.defaultPrevented; })()"""

# Origin-private storage (a served page's own), standing in for the user's disk, and a picker
# standing in for the browser's: it returns the handle the test put in window.nextPick.
STORAGE = """async function storedFile(path, create) {
  let folder = await navigator.storage.getDirectory();
  const parts = path.split('/');
  for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part, { create });
  return folder.getFileHandle(parts[parts.length - 1], { create });
}"""
STAND_IN_PICKER = """window.showOpenFilePicker = async () => {
  const picked = window.nextPick;
  window.nextPick = null;
  if (!picked) throw new DOMException('no file picked', 'AbortError');
  return [picked];
};"""
VIOLATIONS = """window.violations = [];
document.addEventListener('securitypolicyviolation',
  (event) => window.violations.push(event.violatedDirective + ' ' + event.blockedURI));"""


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def keys_of(text):
    """The keys of a script: characters, with CR for Enter and BS for Backspace."""
    return [{"\r": "Enter", "\b": "Backspace"}.get(c, c) for c in text]


class Served:
    """The page's folder served from 127.0.0.1, for what needs an origin (file:// has none)."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Session:
    """The page in a tab, and the folder of its downloads."""

    def __init__(self, browser, page_url, folder):
        self.browser = browser
        self.page_url = page_url
        self.downloads = tempfile.mkdtemp(dir=folder, prefix="downloads-")
        self.tab = None
        self.exceptions = []

    def open(self, query="", before=""):
        """Loads the page in a new tab (closing the last one, which asks nothing then), with
        `before` run first in each document, and waits for its first run to start."""
        self.close()
        self.tab = self.browser.open_page(self.downloads)
        self.tab.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        if before:
            self.tab.send("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        self.tab.navigate(self.page_url + query)
        self.wait_for(STATUS, lambda status: status.startswith("Running"), "the first run")

    def close(self):
        if self.tab:
            self.tab.pump()
            self.exceptions += self.tab.exceptions
            self.tab.close()
            self.tab = None

    def read(self, expression):
        return self.tab.evaluate(expression)

    def settled(self, expression):
        """The expression's value once two reads a moment apart agree."""
        last = self.read(expression)
        while True:
            time.sleep(0.1)
            now = self.read(expression)
            if now == last:
                return now
            last = now

    def wait_for(self, expression, good, what):
        """Waits until `good` holds for the expression's value; returns the value."""
        last = {}

        def reached():
            try:
                last["value"] = self.read(expression)
            except devtools.ProtocolError:  # between two documents
                last["value"] = None
                return False
            return good(last["value"])
        try:
            devtools.wait_until(reached, what, LIMIT)
        except TimeoutError:
            raise Failure(f"waited for {what}: {expression} is {last['value']!r}") from None
        return last["value"]

    def click(self, selector):
        self.tab.click(selector)

    def give(self, paths):
        self.tab.give_files(paths)

    def drop(self, paths):
        self.tab.drop_files(paths, "#status")

    def type(self, text):
        """Types the keys on a keyboard."""
        self.tab.type_keys(keys_of(text))

    def touch(self, operations):
        """Works a touch screen's keyboard in the hidden field: ("compose", text) shows text
        being composed, ("commit", text) ends the composition with it, ("insert", text) puts
        text in at once, ("delete",) is its Backspace and ("enter",) its Enter."""
        self.read("document.querySelector('#touch').focus()")
        for operation, *text in operations:
            if operation == "compose":
                self.tab.send("Input.imeSetComposition",
                              {"text": text[0], "selectionStart": len(text[0]),
                               "selectionEnd": len(text[0])})
            elif operation in ("commit", "insert"):
                self.tab.send("Input.insertText", {"text": text[0]})
            elif operation == "delete":
                for kind in ("rawKeyDown", "keyUp"):
                    self.tab.send("Input.dispatchKeyEvent",
                                  {"type": kind, "key": "Unidentified",
                                   "windowsVirtualKeyCode": 229,
                                   "commands": ["deleteBackward"] if kind == "rawKeyDown" else []})
            else:
                self.tab.type_keys(["Enter"])

    def ended(self):
        """Waits for the run to end; its exit code."""
        try:
            return self.wait_for(EXIT, lambda code: code is not None, "the run to end")
        except Failure as failure:
            raise Failure(f"{failure}; the screen:\n" +
                          "\n".join(self.read(SCREEN)["rows"])) from None

    def download(self, name):
        """Waits for the next download; the bytes of the file saved under `name`."""
        self.tab.wait_for_download(len(self.tab.finished_downloads) + 1)
        path = os.path.join(self.downloads, name)
        check(os.path.exists(path), f"nothing saved as {name}: {os.listdir(self.downloads)}")
        with open(path, "rb") as saved:
            data = saved.read()
        os.remove(path)
        return data

    def store(self, path, data):
        """Puts a file into the origin's private storage."""
        self.read(f"""(async () => {{ {STORAGE}
          const writable = await (await storedFile({json.dumps(path)}, true)).createWritable();
          await writable.write(Uint8Array.from(atob({json.dumps(base64.b64encode(data).decode())}),
                                               (c) => c.charCodeAt(0)));
          await writable.close(); }})()""")

    def stored(self, path):
        return base64.b64decode(self.read(f"""(async () => {{ {STORAGE}
          const bytes = new Uint8Array(await (await (await storedFile({json.dumps(path)}, false))
                                              .getFile()).arrayBuffer());
          return btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join('')); }})()"""))

    def pick(self, path):
        """Opens a stored file through "Open to save in place..." and the stand-in picker."""
        self.read(f"""(async () => {{ {STORAGE}
          window.nextPick = await storedFile({json.dumps(path)}, false); }})()""")
        self.click("#open-in-place")
        self.wait_for("window.nextPick === null", bool, "the picker to be asked")
        name = path.split("/")[-1]
        self.wait_for(FILES, lambda listed: name in listed, f"{name} given")


class Fixture:
    """Program files made by sxconf: a fresh sample, or one with settings set."""

    def __init__(self, sxconf, folder):
        self.sxconf = sxconf
        self.folder = folder

    def file(self, place, name, **settings):
        folder = os.path.join(self.folder, place)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name)
        subprocess.run([self.sxconf, "new", path], check=True, capture_output=True)
        if settings:
            subprocess.run([self.sxconf, "set", path] + [f"{k}={v}" for k, v in settings.items()],
                           check=True, capture_output=True, stdin=subprocess.DEVNULL)
        return path

    def settings(self, data):
        """What sxconf shows of the bytes: the lock time-out and whether a password is set."""
        path = os.path.join(self.folder, "shown.com")
        with open(path, "wb") as out:
            out.write(data)
        shown = json.loads(subprocess.run([self.sxconf, "show", "--json", path], check=True,
                                          capture_output=True, text=True).stdout)
        return shown["lock"]["text"], shown["password"]["set"]


def read_bytes(path):
    with open(path, "rb") as source:
        return source.read()


# A run on the named file that sets the lock time-out and the password; on a file whose
# password is set, the old one is asked first.
def setting_run(name, lock, old_password="", password="SECRET"):
    return f"{name}\r{lock}\r" + (old_password + "\r" if old_password else "") + \
        f"{password}\r{password}\r"


CASES = {}


def case(function):
    CASES[function.__name__] = function
    return function


@case
def InPlaceSaveStaysWithItsFile(session, files):
    """Saved in place through the picker: each save lands in the file the run's file came
    from, only while that file holds what it held last; one/X.com picked again, or two/X.com,
    withdraws the offer."""
    session.open(before=STAND_IN_PICKER)
    one = read_bytes(files.file("one", "X.com"))
    two = read_bytes(files.file("two", "X.com", lock="05:00"))
    session.store("one/X.com", one)
    session.store("two/X.com", two)
    session.pick("one/X.com")
    session.type(setting_run("X.com", "10:00"))
    check(session.ended() == "2", "the first run did not complete")
    session.click("#save")
    session.wait_for(NOTE, lambda note: note == "Saved X.com in place.", "the save in place")
    check(files.settings(session.stored("one/X.com")) == ("10:00", True),
          "one/X.com does not hold the first run's settings")

    session.click("#again")
    session.type(setting_run("X.com", "12:00", "SECRET", "SECRET2"))
    check(session.ended() == "2", "the second run did not complete")
    session.click("#save")
    session.wait_for(NOTE, lambda note: note == "Saved X.com in place.", "the second save")
    check(files.settings(session.stored("one/X.com"))[0] == "12:00",
          "a save after a save did not land in one/X.com")

    session.click("#again")
    session.type(setting_run("X.com", "11:00", "SECRET2", "SECRET3"))
    check(session.ended() == "2", "the third run did not complete")
    other_program = two + b"\0"
    session.store("one/X.com", other_program)
    session.click("#save")
    session.wait_for(NOTE, lambda note: note.startswith("Not saved: X.com has changed"),
                     "the save refused")
    check(session.stored("one/X.com") == other_program,
          "the save wrote over what another program had put into one/X.com")
    check("X.com is not saved yet." in session.read(STATUS), "the status does not say unsaved")

    session.pick("two/X.com")
    session.wait_for(SAVE_OFFERED, lambda offered: offered is None,
                     "the offer withdrawn after two/X.com is given")
    check(session.stored("two/X.com") == two, "two/X.com was changed")


@case
def SaveOfferFollowsTheFilesGiven(session, files):
    """Downloads: a file given again withdraws its offer; another changed file still unsaved
    comes back on offer, with its own bytes."""
    session.open()
    session.give([files.file("a", "X.com")])
    session.type(setting_run("X.com", "10:00"))
    session.ended()
    session.give([files.file("a", "Y.com")])
    session.click("#again")
    session.type(setting_run("Y.com", "07:00"))
    session.ended()
    check(session.read(SAVE_OFFERED) == "Save Y.com", "Y.com, written last, is not on offer")
    session.give([files.file("b", "Y.com", lock="05:00")])
    session.wait_for(SAVE_OFFERED, lambda offered: offered == "Save X.com",
                     "X.com back on offer once Y.com is given again")
    session.click("#save")
    check(files.settings(session.download("X.com")) == ("10:00", True),
          "the download is not X.com as its run left it")
    session.give([files.file("b", "X.com", lock="05:00")])
    session.wait_for(SAVE_OFFERED, lambda offered: offered is None,
                     "no offer once X.com is given again")


def sparse(folder, name, size):
    path = os.path.join(folder, name)
    with open(path, "wb") as out:
        out.truncate(size)
    return path


@case
def StoppedProgramIsTold(session, files):
    """A program that stops (here: out of memory for a file handed to it) says what happened,
    and "Run again" loads a fresh page."""
    session.open()
    session.read("""(() => { try { Module._sx_add_file(Module._malloc(8), 0, 0x7fffffff); }
                            catch (stopped) {} })()""")
    status = session.wait_for(STATUS, lambda status: status.startswith("The program stopped"),
                              "the stop reported")
    check("Run again" in status and "()" not in status, f"the stop is not told: {status}")
    session.click("#again")
    session.wait_for(STATUS, lambda status: status.startswith("Running"), "a fresh page")


@case
def FilesPastTheLimit(session, files):
    """A file, or a set of files, past what the page holds is refused before it is read, the
    files given before kept."""
    session.open()
    session.give([files.file("a", "X.com")])
    session.wait_for(FILES, lambda listed: listed == "Files: X.com", "X.com given")
    for paths in ([sparse(files.folder, "big.com", 65 * 1024 * 1024)],
                  [sparse(files.folder, "a.com", 40 * 1024 * 1024),
                   sparse(files.folder, "b.com", 40 * 1024 * 1024)]):
        session.give(paths)
        session.wait_for(NOTE, lambda note: note.startswith("Not given: "), f"{paths} refused")
        check(session.read(FILES) == "Files: X.com", "the files given before are not kept")
    session.type(setting_run("X.com", "10:00"))
    check(session.ended() == "2", "a run after the refusals did not complete")


# What a touch screen's keyboard does in the lock time-out field, and the keys that must come
# of it.
TOUCH_CASES = [
    ([("compose", "1"), ("compose", "10"), ("compose", "10:"), ("commit", "10:"),
      ("insert", "0"), ("insert", "0"), ("enter",)], "10:00\r"),
    ([("insert", "12"), ("delete",), ("delete",), ("delete",), ("insert", "3"), ("enter",)],
     "12\b\b\b3\r"),
]


@case
def TouchKeyboardTypesEachCharacterOnce(session, files):
    """The touch field's text reaches the program once committed, each character once, and its
    Backspace also on an empty field: the screen and the tones equal those of the same keys
    typed on a keyboard, in a tab of its own."""
    keyboard = Session(session.browser, session.page_url, files.folder)
    sample = files.file("a", "Sentinex.com")
    for operations, keys in TOUCH_CASES:
        for tab in (session, keyboard):
            tab.open()
            tab.give([sample])
            tab.type("\r")
        session.touch(operations)
        keyboard.type(keys)
        want = keyboard.settled(SCREEN)
        session.wait_for(SCREEN, lambda screen: screen == want,
                         f"the screen of {keys!r} after {operations}")
    keyboard.close()
    check(not keyboard.exceptions, f"uncaught exceptions: {keyboard.exceptions}")


@case
def UnsavedChangesAreTold(session, files):
    """Until the changed copy is saved, the status says so and leaving asks first."""
    session.open()
    session.click("#sample")
    check(not session.read(ASKS_BEFORE_LEAVING), "leaving asks before anything was changed")
    session.type(setting_run("", "10:00"))
    session.ended()
    check("Sentinex.com is not saved yet." in session.read(STATUS),
          "the status does not say the changes are not saved")
    check(session.read(ASKS_BEFORE_LEAVING), "leaving does not ask with the changes unsaved")
    session.click("#save")
    session.download("Sentinex.com")
    check("not saved" not in session.read(STATUS), "the status says unsaved after Save")
    check(not session.read(ASKS_BEFORE_LEAVING), "leaving asks after Save")


# Command tails and whether they make a run ask every question, as the program takes them.
ALL_CASES = [("-allx", True), ("x-ALL", True), ("-all\0", True), ("-al l", False)]
NEXT_AFTER_PASSWORD = "Time to elapse before sounding timeout warning?"


@case
def AskEveryQuestionShowsTheRun(session, files):
    """"Ask every question" is checked exactly when the run asks every question; unchecked, the
    next run asks only the lock time-out and the password."""
    sample = files.file("a", "Sentinex.com")

    asked_next = f"document.querySelector('#screen').textContent.includes({NEXT_AFTER_PASSWORD!r})"

    def run_asks_all():
        session.type(setting_run("", "10:00"))
        return session.wait_for(
            f"{EXIT} === null && {asked_next} ? 'all' : {EXIT} === '2' ? 'normal' : ''",
            bool, "the run's next step") == "all"
    for tail, asks in ALL_CASES:
        session.open("?args=" + urllib.parse.quote(tail))
        session.give([sample])
        check(session.read("document.querySelector('#all').checked") == asks,
              f"?args={tail!r}: the box does not show what the run does")
        check(run_asks_all() == asks, f"?args={tail!r}: the run does not do what the box shows")
        if asks:
            session.click("#all")
            session.wait_for("document.querySelector('#screen').textContent", lambda text:
                             "Keyboard Timeout Value" not in text, "a new run")
            check(not run_asks_all(), f"?args={tail!r}: unchecked, the run asks every question")


@case
def StatusNamesOutsideAscii(session, files):
    """A failure's status names the file as typed, whatever its characters."""
    session.open()
    for name in ("é.com", "ab☺.com"):
        session.type(name + "\r\r")
        session.ended()
        want = f"Failed: File not found while testing {name} (exit code 255)"
        check(session.read(STATUS) == want, f"the status of {name}: {session.read(STATUS)}")
        session.click("#again")


@case
def PolicyAllowsOnlyThePagesOwnCode(session, files):
    """The page's content security policy allows its own script and styles by their hashes
    and WebAssembly, nothing else inline and no eval, and a whole run meets no violation."""
    session.open(before=VIOLATIONS)
    policy = session.read(
        "document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
    for word in ("'unsafe-inline'", "'unsafe-eval'"):
        check(word not in policy, f"the policy allows {word}: {policy}")
    check("'wasm-unsafe-eval'" in policy and "script-src 'sha256-" in policy
          and "style-src 'sha256-" in policy, f"the policy lacks its hashes: {policy}")
    session.click("#sample")
    session.type(setting_run("", "10:00"))
    check(session.ended() == "2", "the run did not complete")
    session.click("#save")
    session.download("Sentinex.com")
    check(session.read("window.violations") == [],
          f"violations reported: {session.read('window.violations')}")


@case
def DroppedFolderIsTold(session, files):
    """A dropped folder gets a plain note, cleared when files come."""
    session.open()
    folder = os.path.dirname(files.file("a", "X.com"))
    session.drop([folder])
    session.wait_for(NOTE, lambda note: note == "Folders cannot be given; give the files in it",
                     "the folder's note")
    session.drop([os.path.join(folder, "X.com")])
    session.wait_for(FILES, lambda listed: listed == "Files: X.com", "X.com given")
    check(session.read(NOTE) == "", f"the note stays: {session.read(NOTE)}")


SERVED = {"InPlaceSaveStaysWithItsFile"}


def main():
    name, page_path, sxconf = sys.argv[1:4]
    ci = os.environ.get("CI") == "true"
    try:
        devtools.find_chromium()
    except devtools.Missing as missing:
        print(("" if ci else "skipped: ") + str(missing) + (", and CI needs one" if ci else ""))
        return 1 if ci else SKIPPED
    if not os.path.exists(page_path):
        print(f"{page_path} is missing: build it with cmake --preset web && "
              "cmake --build --preset web")
        return 1
    page_path = os.path.abspath(page_path)
    served = Served(os.path.dirname(page_path)) if name in SERVED else None
    url = (served.origin + urllib.parse.quote(os.path.basename(page_path)) if served
           else "file://" + urllib.parse.quote(page_path))
    folder = tempfile.mkdtemp(prefix="sxsetup-safety-")
    failure = None
    try:
        with devtools.Browser() as browser:
            session = Session(browser, url, folder)
            try:
                CASES[name](session, Fixture(sxconf, folder))
            except Failure as failed:
                failure = str(failed)
            except (devtools.ProtocolError, TimeoutError):
                failure = traceback.format_exc()
            session.close()
            if session.exceptions:
                failure = failure or f"uncaught exceptions: {session.exceptions}"
    finally:
        if served:
            served.close()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{name}: {failure or 'ok'}")
    return 1 if failure else 0


if __name__ == "__main__":
    sys.exit(main())
