#!/usr/bin/env python3
"""Whole runs of the web page in a browser engine against in-memory runs of the same keys.

    page_test.py ENGINE GROUP EXPECTATIONS_PROGRAM PAGE

ENGINE is chromium, firefox or webkit (engines.py). GROUP is Runs (every key script, typed key
by key once the first screen is drawn), RunAgain (a second run after "Run again" on the file
the first one changed), Controls (after a run, with Save shown: every control of the bar is
the element at its middle and a click there does what it says; "Open file..." is reached with
Tab and opened with Enter) or, in Chromium alone, KeysFasterThanDrawing (two scripts sent all
at once, before the browser has taken the first key, as soon as the page has loaded, on a
browser slowed down so that they arrive while the page is still starting the program). For
each run the page's screen must equal the in-memory screen cell for cell (character, both
colours, cursor), at every mark of the script and at the end; its tones and exit code those
of the in-memory run; and the file it offers to save the bytes that the Unix build's file
layer wrote. No page load may report an error on the console or raise an uncaught exception,
nor, where the engine shows its requests, request anything but file:, data: and blob: URLs.
Without the engine the test is skipped (exit code 77), except under CI (CI=true), where that
fails it; so does a missing page, which also fails wherever emscripten could build it.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import traceback
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import engines  # noqa: E402

SKIPPED = engines.SKIPPED
SETTLE_LIMIT = 15.0  # seconds the page may take to reach an expected screen
BURST_SLOWDOWN = 8  # how many times slower the browser runs the page for a burst of keys

# The page's interface read in one go: each cell's character and colours from the span
# around it, the cursor attributes, the cells where the cursor is drawn (each as "row:column
# colour") with the text colour of the cell the attributes name, the exit code and the tones.
READ_STATE = r"""(() => {
  const screen = document.querySelector('#screen');
  if (!screen) return null;
  const rows = [], fg = [], bg = [];
  const colour = (element, letter) => {
    for (; element && element !== screen; element = element.parentElement) {
      for (const name of element.classList) {
        const found = new RegExp('^' + letter + '([0-9]+)$').exec(name);
        if (found) return Number(found[1]).toString(16);
      }
    }
    return '?';
  };
  for (const row of screen.children) {
    if (row.textContent.length === 0) continue;
    let text = '', f = '', b = '';
    const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const cf = colour(node.parentElement, 'f'), cb = colour(node.parentElement, 'b');
      for (const character of node.data) { text += character; f += cf; b += cb; }
    }
    rows.push(text); fg.push(f); bg.push(b);
  }
  const cursorRow = Number(screen.dataset.cursorRow), cursorColumn = Number(screen.dataset.cursorColumn);
  const drawn = new Set();
  const pen = document.querySelector('#cursor');
  if (pen && !pen.hidden) {
    const pixels = pen.getContext('2d').getImageData(0, 0, pen.width, pen.height).data;
    for (let at = 0; at < pixels.length; at += 4) {
      if (pixels[at + 3] === 0) continue;
      const x = (at / 4) % pen.width, y = Math.floor(at / 4 / pen.width);
      drawn.add(`${1 + Math.floor(y * 25 / pen.height)}:${1 + Math.floor(x * 80 / pen.width)} ` +
                `rgb(${pixels[at]}, ${pixels[at + 1]}, ${pixels[at + 2]})`);
    }
  }
  let cellColour = '?';
  const cursorLine = screen.children[cursorRow - 1];
  if (cursorLine) {
    let column = 0;
    const walker = document.createTreeWalker(cursorLine, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      column += Array.from(node.data).length;
      if (column >= cursorColumn) { cellColour = getComputedStyle(node.parentElement).color; break; }
    }
  }
  const status = document.querySelector('#status');
  const tones = (window.sxsetup && window.sxsetup.tones) || [];
  return {
    rows, fg, bg,
    cursor: [cursorRow, cursorColumn],
    drawn: Array.from(drawn), cellColour,
    visible: screen.dataset.cursorVisible,
    exit: status && status.hasAttribute('data-exit') ? status.dataset.exit : null,
    tones: tones.map(t => [t.hz, t.ticks]),
  };
})()"""

SAVE_OFFERED = r"""(() => {
  const save = document.querySelector('#save');
  return !!save && !save.hidden && !save.disabled && save.getClientRects().length > 0;
})()"""


def screen_differences(expected, state):
    """The differences of the page's screen from the expected one, as lines; none if equal."""
    if state is None:
        return ["the page has no #screen"]
    if len(state["rows"]) != 25:
        return [f"#screen has {len(state['rows'])} rows, not 25"]
    found = []
    for number in range(25):
        for part, name in (("rows", "characters"), ("fg", "foreground"), ("bg", "background")):
            want, got = expected[part][number], state[part][number]
            if want != got:
                found.append(f"row {number + 1} {name}:\n  expected |{want}|\n  page     |{got}|")
    if state["cursor"] != expected["cursor"] or state["visible"] != "1":
        found.append(f"cursor: expected row/column {expected['cursor']} shown, page "
                     f"{state['cursor']} data-cursor-visible={state['visible']}")
    row, column = state["cursor"]
    if state["drawn"] != [f"{row}:{column} {state['cellColour']}"]:
        found.append(f"cursor drawn in {state['drawn']}, not in only {row}:{column} in the "
                     f"colour of its text, {state['cellColour']}")
    return found


class CaseRun:
    """One case in a fresh tab of the browser, with its own folders."""

    def __init__(self, browser, page_path, case, burst, then=None):
        self.case = case
        self.burst = burst
        self.then = then  # what to check once the runs have ended, if anything
        self.folder = tempfile.mkdtemp(prefix="sxsetup-page-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.mkdir(self.downloads)
        self.page = browser.open_page(self.downloads)
        query = "?args=" + urllib.parse.quote(case["args"]) if case["args"] else ""
        self.url = "file://" + urllib.parse.quote(page_path) + query
        self.failures = []

    def close(self):
        self.page.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def fail(self, what):
        self.failures.append(f"{self.case['name']}: {what}")

    def state(self):
        return self.page.evaluate(READ_STATE)

    def wait_for_screen(self, expected, ended):
        """Waits until the page shows the expected screen (and has ended when `ended`); the
        last state read either way."""
        last = {}

        def reached():
            last["state"] = state = self.state()
            if state is None or (ended and state["exit"] is None):
                return False
            return not screen_differences(expected, state)
        try:
            driver.wait_until(reached, "the expected screen", SETTLE_LIMIT)
        except TimeoutError:
            pass
        return last["state"]

    def check_screen(self, expected, ended, where):
        state = self.wait_for_screen(expected, ended)
        differences = screen_differences(expected, state)
        if differences:
            self.fail(f"{where}, the screen differs from the in-memory one:\n" +
                      "\n".join(differences) + "\nin memory:" + expected["dump"])
        return state

    def give_files(self):
        """Gives the case's files one after another, each in a folder of its own, through the
        file input or dropped on the page (below the screen: anywhere on it will do)."""
        for number, given in enumerate(self.case["files"]):
            folder = os.path.join(self.folder, f"given{number}")
            os.mkdir(folder)
            path = os.path.join(folder, given["name"])
            with open(path, "wb") as out:
                out.write(bytes.fromhex(given["bytes"]))
            if self.case["dropped"]:
                self.page.drop_files([path], "#status")
            else:
                self.page.give_files([path])

    def check_saved(self, run, number):
        offered = self.page.evaluate(SAVE_OFFERED)
        saved = run["saved"]
        if saved is None:
            if offered:
                self.fail(f"run {number} changed nothing, yet the page offers to save")
            return
        if not offered:
            self.fail(f"run {number} wrote the file, yet the page offers no #save")
            return
        self.page.click("#save")
        self.page.wait_for_download(number)
        path = os.path.join(self.downloads, saved["name"])
        if not os.path.exists(path):
            self.fail(f"the saved file is not named {saved['name']}: "
                      f"{sorted(os.listdir(self.downloads))}")
            return
        with open(path, "rb") as saved_file:
            got = saved_file.read()
        os.remove(path)
        if got != bytes.fromhex(saved["bytes"]):
            want = bytes.fromhex(saved["bytes"])
            first = next((i for i in range(min(len(got), len(want))) if got[i] != want[i]),
                         min(len(got), len(want)))
            self.fail(f"run {number}: the saved file differs from the Unix build's from byte "
                      f"{first} ({len(got)} bytes, expected {len(want)})")

    def start_again(self):
        self.page.click("#again")

        def fresh():
            state = self.state()
            return state and state["exit"] is None and not state["tones"]
        try:
            driver.wait_until(fresh, "a fresh run after Run again", SETTLE_LIMIT)
        except TimeoutError:
            self.fail("after Run again, #status keeps data-exit or the tone list is not empty")

    def check_run(self, run, number):
        groups = run["keys"]
        for mark, keys in enumerate(groups):
            self.page.type_keys(keys, self.burst)
            if mark < len(run["snapshots"]):
                state = self.check_screen(run["snapshots"][mark], False,
                                          f"run {number}, at mark {mark + 1}")
                if state and state["exit"] is not None:
                    self.fail(f"run {number}: #status has data-exit at mark {mark + 1}, "
                              "while the run still goes on")
        state = self.check_screen(run["screen"], True, f"run {number}, at the end")
        if state is None:
            return
        if state["exit"] != str(run["exit"]):
            self.fail(f"run {number}: data-exit is {state['exit']}, expected {run['exit']}")
        if state["tones"] != run["tones"]:
            self.fail(f"run {number}: the tones are {state['tones']}, expected {run['tones']}")
        self.check_saved(run, number)

    def run(self):
        if self.burst:
            # A slow machine (Chromium's DevTools alone can make one): the keys arrive while
            # the page is still starting the program.
            self.page.send("Emulation.setCPUThrottlingRate", {"rate": BURST_SLOWDOWN})
        self.page.navigate(self.url)
        if not self.burst:
            self.wait_for_first_screen()
        if self.failures:
            return self.failures
        self.give_files()
        for number, run in enumerate(self.case["runs"], 1):
            if number > 1:
                self.start_again()
            self.check_run(run, number)
        if self.then and not self.failures:
            self.then(self)
        foreign = self.page.foreign_requests()
        if foreign:
            self.fail(f"the page requested more than local URLs: {foreign}")
        errors = self.page.errors()
        if errors:
            self.fail(f"errors on the page's console or uncaught exceptions: {errors}")
        return self.failures

    def wait_for_first_screen(self):
        def drawn():
            state = self.state()
            return state and any(row.strip() for row in state["rows"])
        try:
            driver.wait_until(drawn, "the first screen", SETTLE_LIMIT)
        except TimeoutError:
            status = self.page.evaluate("(document.querySelector('#status') || {}).textContent")
            self.fail(f"the page drew no screen; #status says {status!r}, errors: "
                      f"{self.page.errors()}")


# The controls of the bar a user clicks (the buttons, the checkbox, the file input's label),
# shown and enabled, each with whether it is the element at its own middle.
HIT_TEST = r"""(() => {
  const file = document.querySelector('#file');
  return Array.from(document.querySelectorAll('#bar button, #bar input[type=checkbox], ' +
                                              '#bar label.button'))
    .filter((control) => !control.disabled && control.getClientRects().length > 0)
    .map((control) => {
      const box = control.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return {
        selector: control.id ? '#' + control.id : '#bar label.button',
        hit: !!hit && control.contains(hit) && hit !== file,
        found: hit ? hit.outerHTML.slice(0, 80) : null,
      };
    });
})()"""

# Counts what the file input and the browser's own picker are asked to open, instead of
# opening them.
WATCH_OPENING = r"""(() => {
  const opened = (window.opened = { file: 0, picker: 0 });
  document.querySelector('#file').addEventListener('click', (event) => {
    event.preventDefault();
    opened.file += 1;
  });
  window.showOpenFilePicker = () => {
    opened.picker += 1;
    return Promise.reject(new DOMException('closed by the test', 'AbortError'));
  };
  return true;
})()"""

# What a click on each control changes; "Run again" goes last, since it starts a run.
CLICK_CHANGES = {
    "#save": None,  # a download
    "#bar label.button": "window.opened.file",
    "#open-in-place": "window.opened.picker",
    "#sample": "document.querySelector('#files').textContent",
    "#all": "document.querySelector('#all').checked",
    "#again": "document.querySelector('#status').dataset.exit ?? null",
}

# Tab from a button put before the bar: the file input takes the focus.
TAB_INTO_BAR = r"""(() => {
  const before = document.createElement('button');
  before.id = 'before-bar';
  document.body.prepend(before);
  before.focus();
  return document.activeElement === before;
})()"""


def check_controls(run):
    """Every control shown is hit at its middle and does what it says when clicked there;
    "Open file..." is reached with Tab and opened with Enter."""
    page = run.page
    if not page.evaluate(SAVE_OFFERED):
        run.fail("the run ended without Save shown, so not every control is there to test")
    controls = page.evaluate(HIT_TEST)
    for control in controls:
        if not control["hit"]:
            run.fail(f"{control['selector']}: the element at its middle is {control['found']}")
        if control["selector"] not in CLICK_CHANGES:
            run.fail(f"{control['selector']}: no test knows what a click on it does")
    page.evaluate(WATCH_OPENING)
    page.evaluate(TAB_INTO_BAR)
    page.type_keys(["Tab"])
    focused = page.evaluate("document.activeElement.id")
    page.evaluate("document.querySelector('#before-bar').remove()")
    if focused != "file":
        run.fail(f"Tab from before the bar gives the focus to #{focused}, not to #file")
    else:
        page.type_keys(["Enter"])
        if not wait_for_change(page, "window.opened.file", 0):
            run.fail("Enter on the focused file input does not open it")
    shown = [control["selector"] for control in controls]
    for selector, changed in CLICK_CHANGES.items():
        if selector not in shown:
            continue
        try:
            if changed is None:
                count = page.download_count()
                page.click(selector)
                page.wait_for_download(count + 1)
                continue
            before = page.evaluate(changed)
            page.click(selector)
            if not wait_for_change(page, changed, before):
                run.fail(f"a click on {selector} changes nothing ({changed} stays {before!r})")
        except (driver.ProtocolError, TimeoutError) as error:
            run.fail(f"a click on {selector}: {error}")


def wait_for_change(page, expression, before):
    try:
        return driver.wait_until(lambda: page.evaluate(expression) != before,
                                 f"{expression} to change", 5)
    except TimeoutError:
        return False


# The cases of each group, whether their keys go as a burst, and what is checked after them.
GROUPS = {
    "Runs": (lambda case: len(case["runs"]) == 1, False, None),
    "KeysFasterThanDrawing": (lambda case: case["name"] in ("All", "Normal"), True, None),
    "RunAgain": (lambda case: len(case["runs"]) > 1, False, None),
    # A file of another name than the sample's, so that "New sample file" changes the list.
    "Controls": (lambda case: case["name"] == "GivenInOtherCase", False, check_controls),
}


def expectations(program, folder):
    path = os.path.join(folder, "expected.json")
    subprocess.run([program, path], check=True)
    with open(path, encoding="utf-8") as source:
        return json.load(source)


def main():
    engine_name, group, program, page_path = sys.argv[1:5]
    chosen, burst, then = GROUPS[group]
    engine = engines.installed_or_exit(engine_name)
    ci = os.environ.get("CI") == "true"
    if not os.path.exists(page_path):
        # Where the page can be built (emscripten's emcc is there), a missing one fails.
        buildable = ci or shutil.which("emcc")
        print(("" if buildable else "skipped: ") + f"{page_path} is missing: build it with "
              "cmake --preset web && cmake --build --preset web" +
              ("" if buildable else " (which needs Debian's emscripten)"))
        return 1 if buildable else SKIPPED
    with tempfile.TemporaryDirectory() as folder:
        cases = [case for case in expectations(program, folder) if chosen(case)]
    failures = []
    with engine.Browser() as browser:
        for case in cases:
            run = CaseRun(browser, os.path.abspath(page_path), case, burst, then)
            try:
                found = run.run()
            except (driver.ProtocolError, TimeoutError, OSError):
                found = [f"{case['name']}: {traceback.format_exc()}"]
            finally:
                run.close()
            print(f"{case['name']}: {'failed' if found else 'ok'}", flush=True)
            failures += found
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
