#!/usr/bin/env python3
"""The page's fit, idle work, accessibility and touch input in a browser engine.

    page_checks.py ENGINE CASE PAGE

ENGINE is chromium, firefox or webkit (engines.py); CASE one of CASES below, each in the
engines whose protocol can do what it needs (the zoom of a window, touch, an accessibility
tree). Without the engine the check is skipped (exit code 77), except under CI (CI=true),
where that fails it; so does a missing page.
"""

import os
import re
import shutil
import sys
import tempfile
import traceback
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import engines  # noqa: E402
import page_test  # noqa: E402

SCREEN_TEXT = "document.querySelector('#screen').textContent"

# The window sizes a person uses the page at (CSS pixels, device pixel ratio, a phone's), and
# browser zoom on a 1366 x 768 window, which lays the page out as a window of 1/zoom the size
# at a device pixel ratio of the zoom.
WINDOWS = [(390, 844, 3, True), (844, 390, 3, True), (768, 1024, 2, True), (1024, 768, 1, False),
           (1366, 768, 1, False), (1920, 1080, 1, False), (1100, 760, 1, False)]
ZOOMS = [0.5, 2, 3]

# The grid's geometry: the viewport, the rectangle of the grid and of the space it may fill,
# each row's element and text, a cell's width, and the cursor's cell against the text cell at
# the cursor's position.
GEOMETRY = r"""(() => {
  const screen = document.querySelector('#screen');
  const box = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                       width: r.width, height: r.height});
  const textOf = (row, from, to) => {
    const range = document.createRange();
    let start = null, end = null, column = 0;
    const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const length = n.data.length;
      if (start === null && column + length > from) start = [n, from - column];
      if (end === null && column + length >= to) end = [n, to - column];
      column += length;
    }
    range.setStart(...start);
    range.setEnd(...end);
    const tops = new Set(Array.from(range.getClientRects(), (r) => Math.round(r.top * 64)));
    return {box: box(range.getBoundingClientRect()), lines: tops.size};
  };
  const rows = Array.from(screen.children, (row) => ({
    element: box(row.getBoundingClientRect()), text: textOf(row, 0, 80)}));
  const cursorRow = Number(screen.dataset.cursorRow), cursorColumn = Number(screen.dataset.cursorColumn);
  const canvas = document.querySelector('#cursor').getBoundingClientRect();
  const turn = document.querySelector('#turn');
  return {
    viewport: [document.documentElement.clientWidth, innerHeight],
    scrolled: [scrollX, scrollY],
    screen: box(screen.getBoundingClientRect()),
    fit: box((document.querySelector('#fit') || document.documentElement).getBoundingClientRect()),
    rows,
    cursor: [cursorRow, cursorColumn],
    cursorCell: {left: canvas.left + (cursorColumn - 1) * canvas.width / 80,
                 top: canvas.top + (cursorRow - 1) * canvas.height / 25},
    textCell: {left: textOf(screen.children[cursorRow - 1], cursorColumn - 1, cursorColumn).box.left,
               top: screen.children[cursorRow - 1].getBoundingClientRect().top},
    turnShown: !!turn && turn.getClientRects().length > 0,
  };
})()"""

HALF_PIXEL = 0.5


def geometry_faults(geometry, portrait_phone):
    """What is wrong with the grid's geometry, as lines."""
    faults = []
    width, height = geometry["viewport"]
    grid = geometry["screen"]
    if geometry["scrolled"] != [0, 0]:
        faults.append(f"the page is scrolled to {geometry['scrolled']}")
    if grid["left"] < -HALF_PIXEL or grid["top"] < -HALF_PIXEL or \
            grid["right"] > width + HALF_PIXEL or grid["bottom"] > height + HALF_PIXEL:
        faults.append(f"the grid {grid} is not inside the viewport {width} x {height}")
    fit = geometry["fit"]
    # The largest font that fits: the grid fills the width or the height it is given, or one
    # pixel more would overflow it, a row's height being a whole number of pixels and, in an
    # engine that makes it so (WebKit), a cell's width too.
    rows = geometry["rows"]
    cell = rows[0]["text"]["box"]["width"] / 80
    row = rows[0]["element"]["height"]
    whole = (abs(cell - round(cell)) < 0.01 and 80 * (round(cell) + 1) > fit["width"]) or \
        25 * (row + 1) > fit["height"]
    if max(grid["width"] / fit["width"], grid["height"] / fit["height"]) < 0.98 and not whole:
        faults.append(f"the grid {grid['width']:.1f} x {grid['height']:.1f} could be larger in "
                      f"{fit['width']:.1f} x {fit['height']:.1f}")
    # A cell is what 80 of them take in the first row; every row's text is as wide, and as
    # wide as its element's 80ch.
    for number, row in enumerate(rows, 1):
        text = row["text"]
        widths = (text["box"]["width"], row["element"]["width"])
        if max(abs(width - 80 * cell) for width in widths) > HALF_PIXEL or text["lines"] != 1:
            faults.append(f"row {number}'s text is {widths[0]:.2f} px wide in {text['lines']} "
                          f"lines, its element {widths[1]:.2f} px, not 80 cells of {cell:.3f} px "
                          "in one")
        if number > 1 and abs(row["element"]["top"] - rows[number - 2]["element"]["bottom"]) > 0.01:
            faults.append(f"row {number} does not touch the row above")
    at, drawn = geometry["textCell"], geometry["cursorCell"]
    if abs(at["left"] - drawn["left"]) > HALF_PIXEL or abs(at["top"] - drawn["top"]) > HALF_PIXEL:
        faults.append(f"the cursor is drawn at {drawn}, its cell {geometry['cursor']} is at {at}")
    if geometry["turnShown"] != portrait_phone:
        faults.append("the note to turn the phone is " +
                      ("missing" if portrait_phone else "shown off a portrait phone"))
    return faults


# What the cases ask of an engine beyond driver.py's interface, by protocol.
def sized(engine, tab, width, height, ratio, mobile):
    """Gives the tab a viewport of that size at that device pixel ratio (a phone's, where
    `mobile`); False where the engine's protocol cannot set the ratio."""
    if engine == "chromium":
        tab.send("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
    elif engine == "firefox":
        tab.send("browsingContext.setViewport",
                 {"viewport": {"width": width, "height": height}, "devicePixelRatio": ratio})
    else:
        tab.resize(width, height)  # at the screen's own ratio
    return True


def tap(engine, tab, selector):
    """A finger's tap at the middle of the element."""
    if engine == "chromium":
        x, y = tab.middle(selector)
        tab.send("Input.dispatchTouchEvent",
                 {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        tab.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    else:
        tab.send("input.performActions", {"actions": [{
            "type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
            "actions": [{"type": "pointerMove", "x": 0, "y": 0,
                         "origin": {"type": "element", "element": tab.element(selector)}},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}]})


def open_sized(engine, browser, folder, url, width, height, ratio, mobile):
    tab = browser.open_page(folder)
    if not sized(engine, tab, width, height, ratio, mobile):
        tab.close()
        return None
    tab.navigate(url)
    driver.wait_until(lambda: tab.evaluate(SCREEN_TEXT).strip(), "the first screen")
    tab.evaluate("document.fonts.ready.then(() => true)")
    return tab


def check_geometry(engine, browser, folder, url):
    """The grid at each window size and zoom, with a file given (the bar's list of files then
    takes a line of its own on narrow windows) and the first question asked. Zoom is a device
    pixel ratio, which WebKit's protocol cannot set."""
    sizes = [(w, h, r, m, f"{w} x {h}") for w, h, r, m in WINDOWS]
    sizes += [(round(1366 / z), round(768 / z), z, False, f"1366 x 768 at zoom {z:g}")
              for z in ZOOMS]
    faults = []
    for width, height, ratio, mobile, name in sizes:
        tab = open_sized(engine, browser, folder, url, width, height, ratio, mobile)
        if tab is None:
            continue
        try:
            tab.click("#sample")
            tab.type_keys(["Enter"])
            driver.wait_until(lambda: "before locking" in tab.evaluate(SCREEN_TEXT),
                              "the first question")
            found = geometry_faults(tab.evaluate(GEOMETRY), mobile and width < min(height, 600))
        except TimeoutError as timeout:
            found = [str(timeout)]
        finally:
            tab.close()
        faults += [f"{name}: {fault}" for fault in found]
    return faults


# What runs while the first question waits: each animation, the properties it changes, and
# the element that has the focus.
IDLE_WORK = r"""(() => document.getAnimations().map((animation) => ({
  playing: animation.playState === 'running',
  properties: animation.effect.getKeyframes().flatMap((frame) =>
    Object.keys(frame).filter((key) => !['offset', 'computedOffset', 'easing', 'composite'].includes(key))),
})))()"""
FOCUSED = "(document.activeElement.tagName + ' ' + (document.activeElement.type || ''))"


def check_idle(engine, browser, folder, url):
    """While a question waits, the page runs nothing but the cursor's blink, an animation of
    opacity alone, which the compositor runs; with reduced motion asked for (where the engine's
    protocol can ask: Chromium's), nothing at all. The focus is on no native text field, whose
    own caret costs a frame each blink."""
    faults = []
    for reduced in (False, True) if engine == "chromium" else (False,):
        tab = open_sized(engine, browser, folder, url, 1366, 768, 1, False)
        try:
            if reduced:
                tab.send("Emulation.setEmulatedMedia",
                         {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
            tab.click("#sample")
            tab.type_keys(["Enter"])
            driver.wait_until(lambda: "before locking" in tab.evaluate(SCREEN_TEXT),
                              "the first question")
            running = [a for a in tab.evaluate(IDLE_WORK) if a["playing"]]
            focused = tab.evaluate(FOCUSED)
        finally:
            tab.close()
        changed = [sorted(set(animation["properties"])) for animation in running]
        if changed != ([] if reduced else [["opacity"]]):
            faults.append(f"{'with' if reduced else 'without'} reduced motion the running "
                          f"animations change {changed}, not {'nothing' if reduced else 'opacity'}")
        if focused.startswith(("INPUT", "TEXTAREA")):
            faults.append(f"the focus is on a native text field, {focused}")
    return faults


# Key scripts, each step typed and then Enter (a step ending in "\n" goes without it), with what
# the step leads to: a new question, a refused answer, a password step, a password mismatch, the
# fatal report or the run's end. "\b" is Backspace.
ACCESSIBLE_RUNS = [
    ("Normal", "", [("", "new"), ("10:00", "password"), ("TOPAZ9", "password"),
                    ("TOPAZ9", "ended")]),
    ("All", "-all", [("", "new"), ("99:99", "refused"), ("00:30", "password"),
                     ("ab\bbcd", "password"), ("abcd", "new"), ("00:20", "new"), ("8", "new"),
                     ("y", "new"), ("06:02", "new"), ("00:00", "new"), ("", "new"),
                     ("rl", "new"), ("3", "new"), ("cd", "new"), ("h", "ended")]),
    ("PasswordMismatch", "", [("", "new"), ("10:00", "password"), ("TOPAZ9", "password"),
                              ("TOPAZ8", "mismatch"), ("TOPAZ9", "password"),
                              ("TOPAZ9", "ended")]),
    ("Fatal", "", [("NOFILE.COM", "fatal"), ("x\n", "ended")]),
]
SECRETS = ("TOPAZ9", "TOPAZ8", "abcd", "bcd")

# What a screen reader meets: the element with the focus, the live regions, #status and the
# grid's rows.
HEARD = r"""(() => {
  const focused = document.activeElement;
  const text = (id) => document.getElementById(id).textContent;
  const status = document.querySelector('#status');
  return {
    id: focused.id, type: focused.type || '',
    polite: text('spoken'), assertive: text('alerted'),
    status: status.textContent, statusLive: status.hasAttribute('aria-live') || status.hasAttribute('role'),
    rows: Array.from(document.querySelector('#screen').children, (row) => row.textContent),
  };
})()"""
PROMPT_ROW, FILE_QUESTION_ROW, FATAL_ROW, ERROR_ROW, KEY_PROMPT_ROW = 13, 12, 22, 23, 24


def spoken(text):
    return " ".join(text.split())


def focused_node(page):
    for node in page.send("Accessibility.getFullAXTree")["nodes"]:
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        if properties.get("focused") and node["role"]["value"] != "RootWebArea":
            return {"role": node["role"]["value"], "name": node.get("name", {}).get("value", ""),
                    "description": node.get("description", {}).get("value", "")}
    return {"role": None, "name": "", "description": ""}


def heard_faults(page, outcome):
    """What a screen reader would miss or hear wrongly after a step with that outcome."""
    heard, node = page.evaluate(HEARD), focused_node(page)
    rows = heard["rows"]
    faults = []
    if outcome == "ended":
        if heard["assertive"] != heard["status"] or heard["statusLive"]:
            faults.append(f"the end is announced as {heard['assertive']!r}, #status says "
                          f"{heard['status']!r} (and is a live region: {heard['statusLive']})")
        return faults
    # The question as the grid shows it: the prompt row up to its arrow, else the file question.
    question = spoken(rows[PROMPT_ROW - 1].split("►")[0]) or spoken(rows[FILE_QUESTION_ROW - 1])
    if outcome != "fatal" and (node["role"] != "textbox" or node["name"] != question):
        faults.append(f"the focus is on a {node['role']} named {node['name']!r}, not on a textbox "
                      f"named {question!r}")
    if outcome != "fatal" and (not node["description"] or
                               any("\u2500" <= c <= "\u25ff" for c in node["description"])):
        faults.append(f"the field's description is {node['description']!r}")
    secret = heard["type"] == "password"
    if secret != (outcome in ("password", "mismatch")):
        faults.append(f"the keys go to #{heard['id']} of type {heard['type']!r}")
    error = spoken(rows[ERROR_ROW - 1])
    wanted = {
        "new": (question, ""),
        "refused": ("", error),
        "password": ("", question),
        "mismatch": ("", f"{error} {question}"),
        "fatal": ("", f"{spoken(rows[FATAL_ROW - 1])}. {spoken(rows[KEY_PROMPT_ROW - 1])}"),
    }[outcome]
    if (heard["polite"], heard["assertive"]) != wanted:
        faults.append(f"announced politely {heard['polite']!r} and assertively "
                      f"{heard['assertive']!r}, not {wanted[0]!r} and {wanted[1]!r}")
    return faults


def check_accessibility(engine, browser, folder, url):
    """After each step of a whole run the focused element is a textbox named by the question
    the grid shows (with its current value) and described by its help text's words, the
    password steps go to a native password field, and the live regions hold exactly what the
    step says: the new question, the refusal, the password step, the fatal report, the end.
    No typed password is heard. The grid is one labelled region."""
    faults = []
    for name, args, steps in ACCESSIBLE_RUNS:
        page = open_sized(engine, browser, folder, url + ("?args=" + args if args else ""), 1366,
                          768, 1, False)
        page.send("Accessibility.enable")
        try:
            page.click("#sample")
            found = wait_for_no_faults(lambda: heard_faults(page, "new"))
            for number, (typed, outcome) in enumerate(steps, 1):
                if found:
                    break
                keys = ["Backspace" if c == "\b" else c for c in typed.rstrip("\n")]
                page.type_keys(keys + ([] if typed.endswith("\n") else ["Enter"]))
                found = [f"after step {number} ({typed!r}): {fault}" for fault in
                         wait_for_no_faults(lambda: heard_faults(page, outcome))]
            found += grid_region_faults(page) + heard_secret_faults(page)
        finally:
            page.close()
        faults += [f"{name}: {fault}" for fault in found]
    return faults


def wait_for_no_faults(faults_now, limit=5.0):
    last = []

    def none():
        last[:] = faults_now()
        return not last
    try:
        driver.wait_until(none, "the announcements", limit)
    except TimeoutError:
        pass
    return last


def grid_region_faults(page):
    for node in page.send("Accessibility.getFullAXTree")["nodes"]:
        if node["role"]["value"] == "region" and \
                node.get("name", {}).get("value") == "SXSetup screen, 80 by 25 characters":
            return []
    return ["the grid is no region labelled as the SXSetup screen"]


def heard_secret_faults(page):
    """The typed passwords appear in no name, description or live region of the page."""
    said = page.evaluate(r"""Array.from(document.querySelectorAll('*'), (e) =>
        [e.getAttribute('aria-label') || '', e.getAttribute('aria-live') ? e.textContent : '',
         e.id === 'question-help' ? e.textContent : ''].join(' ')).join(' ')""")
    return [f"{secret!r} is heard" for secret in SECRETS if secret in said]


def touch_script(typed):
    """Touch actions for typed text, each with the keys that do the same: text as an on-screen
    keyboard commits it, and its Enter ("\r") and Backspace ("\b")."""
    actions = []
    for part in re.split(r"([\r\b])", typed):
        if part == "\r":
            actions.append(("enter", ["Enter"]))
        elif part == "\b":
            actions.append(("backspace", ["Backspace"]))
        elif part:
            actions.append(("text " + part, list(part)))
    return actions


# Whole runs by touch: a normal run with a password, also through the page's buttons for the
# keys that on-screen keyboards lack, an -all run and a run on a missing file; whether the run
# saves a file.
TOUCH_RUNS = [
    ("Normal", "", touch_script("\r1") + [
        ("button Esc", ["Escape"]), ("button Down", ["ArrowDown"]),
        ("button Down", ["ArrowDown"]), ("button Up", ["ArrowUp"])] +
     touch_script("10:07\b0\rTOPAZ99\b\rTOPAZ9\r"), True),
    ("All", "-all", touch_script("\r99:99\r00:30\rab\bbcd\rabcd\r00:20\r8\ry\r06:02\r00:00\r"
                                 "\rrl\r3\rcd\rh\r"), True),
    ("MissingFile", "", touch_script("NOFILE.COM\rx"), False),
]


def touched(engine, tab, action, keys):
    """Does the touch action: on an on-screen keyboard, or on the page's buttons for the keys it
    lacks. Only Chromium's protocol has an on-screen keyboard's text and Backspace, and a
    window that is a touch screen (where the buttons show); Firefox's gets the same keys from
    its keyboard actions, in the field that the tap focused."""
    kind, _, what = action.partition(" ")
    if engine != "chromium" and kind != "tap":
        tab.type_keys(keys)
    elif kind == "text":
        tab.send("Input.insertText", {"text": what})
    elif kind == "button":
        tap(engine, tab, f"#keys [aria-label={what}]")
    elif kind == "backspace":
        # An on-screen keyboard's Backspace: a key the page cannot name, and the field's own
        # deletion.
        for event in ("rawKeyDown", "keyUp"):
            tab.send("Input.dispatchKeyEvent", {
                "type": event, "key": "Unidentified", "windowsVirtualKeyCode": 229,
                "commands": ["deleteBackward"] if event == "rawKeyDown" else []})
    else:
        tab.type_keys(["Enter"])


def saved_bytes(tab, save):
    """The bytes of the file that #save downloads."""
    save()
    tab.wait_for_download(1)
    path = os.path.join(tab.downloads, "Sentinex.com")
    with open(path, "rb") as saved:
        bytes_saved = saved.read()
    os.remove(path)
    return bytes_saved


def check_touch(engine, browser, folder, url):
    """Whole runs on a phone by touch alone give the screens and the saved bytes of the same
    runs typed on a keyboard, and the focus stays on the field that the on-screen keyboard types
    into (the password field in the password steps)."""
    faults = []
    for name, args, actions, saves in TOUCH_RUNS:
        found = touch_run_faults(engine, browser, folder, url + ("?args=" + args if args else ""),
                                 actions, saves)
        faults += [f"{name}: {fault}" for fault in found]
    return faults


def touch_run_faults(engine, browser, folder, url, actions, saves):
    phone = browser.open_page(folder)
    sized(engine, phone, 390, 844, 3, True)
    if engine == "chromium":
        phone.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    desk = browser.open_page(folder)
    try:
        for tab in (phone, desk):
            tab.navigate(url)
            driver.wait_until(lambda: tab.evaluate(SCREEN_TEXT).strip(), "the first screen")
        tap(engine, phone, "#sample")
        tap(engine, phone, "#screen")
        desk.click("#sample")
        for number, (action, keys) in enumerate(actions, 1):
            touched(engine, phone, action, keys)
            desk.type_keys(keys)
            found = wait_for_no_faults(lambda: touch_faults(phone, desk), 10.0)
            if found:
                return [f"after {number} ({action}): {fault}" for fault in found]
        if saves and saved_bytes(phone, lambda: tap(engine, phone, "#save")) != \
                saved_bytes(desk, lambda: desk.click("#save")):
            return ["the file saved after the touch run differs from the keyboard run's"]
        return []
    finally:
        phone.close()
        desk.close()


def touch_faults(phone, desk):
    by_touch, by_keys = phone.evaluate(page_test.READ_STATE), desk.evaluate(page_test.READ_STATE)
    focused = phone.evaluate("document.activeElement.id")
    faults = [] if focused in ("touch", "password") else [f"the focus moved to #{focused}"]
    if by_touch["exit"] is None:
        faults += page_test.screen_differences(by_keys, by_touch)
    if (by_touch["rows"], by_touch["exit"]) != (by_keys["rows"], by_keys["exit"]):
        faults.append("the touch run's screen differs from the keyboard run's:\n" +
                      "\n".join(by_touch["rows"]) + "\nby keys:\n" + "\n".join(by_keys["rows"]))
    return faults


# Each case and the engines whose protocol can run it.
CASES = {
    "Geometry": (check_geometry, ("chromium", "firefox", "webkit")),
    "Idle": (check_idle, ("chromium", "firefox", "webkit")),
    "Accessibility": (check_accessibility, ("chromium",)),
    "Touch": (check_touch, ("chromium", "firefox")),
}


def main():
    engine_name, case, page_path = sys.argv[1:4]
    check, engine_names = CASES[case]
    if engine_name not in engine_names:
        print(f"skipped: {case} needs {' or '.join(engine_names)}")
        return engines.SKIPPED
    engine = engines.installed_or_exit(engine_name)
    if not os.path.exists(page_path):
        buildable = os.environ.get("CI") == "true" or shutil.which("emcc")
        print(("" if buildable else "skipped: ") + f"{page_path} is missing: build it with "
              "cmake --preset web && cmake --build --preset web")
        return 1 if buildable else engines.SKIPPED
    url = "file://" + urllib.parse.quote(os.path.abspath(page_path))
    with tempfile.TemporaryDirectory() as folder, engine.Browser() as browser:
        try:
            faults = check(engine_name, browser, folder, url)
        except (driver.ProtocolError, TimeoutError, OSError):
            faults = [traceback.format_exc()]
    for fault in faults:
        print(fault)
    print(f"{case}: {'failed' if faults else 'ok'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
