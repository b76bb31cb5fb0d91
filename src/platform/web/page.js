// The page around the program: #screen, the key queue, tones, the files given to the page and
// the bar with its buttons. The program calls Module.page; the tests read the elements and
// window.sxsetup.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const screen = $('screen');
  const cursor = $('cursor');
  const status = $('status');
  const allSwitch = $('all');
  const saveButton = $('save');
  const againButton = $('again');
  const display = $('display');
  const field = $('field');
  const touchField = $('touch');
  const passwordField = $('password');
  const note = $('note');
  const pickerButton = $('open-in-place');
  const sxsetup = (window.sxsetup = { tones: [] });

  // Each row keeps its runs of cells with the same colours and their spans: a row drawn again
  // with the same runs of colours (a typed character, say) only changes the text of the spans
  // whose text changed, so that the browser has no new element to style.
  const rows = [];
  const rowColours = [];
  const rowRuns = [];

  // The runs of cells with the same colours (foreground low four bits, background high).
  function runsOf(cells, colours) {
    const runs = [];
    let start = 0;
    for (let column = 1; column <= 80; ++column) {
      if (column === 80 || colours[column] !== colours[start]) {
        runs.push({ colour: colours[start], text: cells.slice(start, column).join('') });
        start = column;
      }
    }
    return runs;
  }

  const sameColours = (a, b) =>
    a.length === b.length && a.every((run, i) => run.colour === b[i].colour);

  function drawRow(row, text, colours) {
    const runs = runsOf(Array.from(text), colours);
    const element = rows[row - 1];
    const old = rowRuns[row - 1];
    if (sameColours(runs, old)) {
      runs.forEach((run, i) => {
        if (run.text !== old[i].text) {
          element.children[i].firstChild.data = run.text;
        }
      });
    } else {
      element.replaceChildren(...runs.map((run) => {
        const span = document.createElement('span');
        span.className = 'f' + (run.colour & 15) + ' b' + (run.colour >> 4);
        span.textContent = run.text;
        return span;
      }));
    }
    rowRuns[row - 1] = runs;
    rowColours[row - 1] = colours;
  }

  for (let row = 0; row < 25; ++row) {
    const element = document.createElement('div');
    element.className = 'row';
    screen.appendChild(element);
    rows.push(element);
    rowColours.push(new Uint8Array(80).fill(7));
    rowRuns.push([]);
    drawRow(row + 1, ' '.repeat(80), rowColours[row]);
  }

  // The cursor is an underline in the foreground colour of its cell, as on a PC, drawn into a
  // canvas over the grid with 32 pixel rows to a text row: moving it asks the browser for no
  // style or layout work, as moving an element would on every key. Its colours are the page's
  // fN classes, read from the style sheet.
  const cursorPen = cursor.getContext('2d');
  const palette = [];
  for (const rule of document.styleSheets[0].cssRules) {
    const foreground = /^\.f(\d+)$/.exec(rule.selectorText || '');
    if (foreground) {
      palette[Number(foreground[1])] = rule.style.color;
    }
  }
  let shownCursor = null;

  function placeCursor(row, column) {
    screen.dataset.cursorRow = row;
    screen.dataset.cursorColumn = column;
    screen.dataset.cursorVisible = '1';
    const colour = palette[rowColours[row - 1][column - 1] & 15];
    const last = shownCursor;
    if (last && last.row === row && last.column === column && last.colour === colour) {
      return;
    }
    if (last) {
      cursorPen.clearRect(last.column - 1, (last.row - 1) * 32, 1, 32);
    }
    cursorPen.fillStyle = colour;
    cursorPen.fillRect(column - 1, (row - 1) * 32 + 27, 1, 4);
    shownCursor = { row, column, colour };
    cursor.hidden = false;
  }

  // Keys wait in a queue until the program asks for one; a key is handed over only once the
  // files given before it have been read and handed to the program, which can take them only
  // once its runtime is ready.
  const keys = [];
  const pageInterrupt = -256;  // abandons the run from outside the field
  let keyWaiter = null;
  let runtimeReady = null;
  let fileReads = new Promise((resolve) => (runtimeReady = resolve));

  function pushKey(key) {
    if (keyWaiter) {
      const waiter = keyWaiter;
      keyWaiter = null;
      waiter(key);
    } else {
      keys.push(key);
    }
  }

  async function nextKey() {
    speak();
    const key = keys.length > 0 ? keys.shift() : await new Promise((r) => (keyWaiter = r));
    await fileReads;
    return key;
  }

  // The program's code of a key event: a character's code point, Enter, Backspace and Esc as
  // control codes, Up and Down as negated scan codes; null for keys the browser keeps.
  function keyCode(event) {
    const special = { Enter: 13, Backspace: 8, Escape: 27, ArrowUp: -72, ArrowDown: -80 };
    if (event.key in special) {
      return event.ctrlKey || event.altKey || event.metaKey ? null : special[event.key];
    }
    const characters = Array.from(event.key);
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (characters.length !== 1 || event.metaKey || ((event.ctrlKey || event.altKey) && !altGraph)) {
      return null;
    }
    return characters[0].codePointAt(0);
  }

  function onKeyDown(event) {
    startAudio();
    const code = keyCode(event);
    if (code !== null) {
      event.preventDefault();
      if (running) {
        pushKey(code);
      }
    }
  }

  // The element that takes the keys: the native password field during the password steps
  // (which tells a screen reader to speak no typed character), the native field that brings up
  // a touch screen's keyboard once the screen was touched, else #field, which is no native text
  // field (a native one's caret costs the page a frame each blink). The others are out of the
  // tab order and of the accessibility tree.
  const keyTakers = [field, touchField, passwordField];
  let touched = false;
  let secret = false;
  let keyTaker = field;

  function takeKeys() {
    const next = secret ? passwordField : touched ? touchField : field;
    if (next === keyTaker) {
      return;
    }
    const hadFocus = keyTakers.includes(document.activeElement);
    for (const element of keyTakers) {
      element.tabIndex = element === next ? 0 : -1;
      element.toggleAttribute('aria-hidden', element !== next);
    }
    keyTaker = next;
    if (hadFocus) {
      focusKeys();
    }
  }

  function focusKeys() {
    keyTaker.focus({ preventScroll: true });
  }

  // What a screen reader hears: the field is named by the question it asks (with its current
  // value) and described by its help text; a new question is announced politely, a password
  // step, a refused answer, the fatal report and how the run ended assertively. What the run
  // tells between two keys is announced together once it waits for the next key; each live
  // region holds only the latest announcement.
  const spoken = $('spoken');
  const alerted = $('alerted');
  let lastAsked = '';
  let polite = '';
  let assertive = [];

  function asking(question, help, isSecret) {
    for (const element of keyTakers) {
      element.setAttribute('aria-label', question);
    }
    $('question-help').textContent = help;
    if (question !== lastAsked) {
      isSecret ? assertive.push(question) : (polite = question);
      lastAsked = question;
    }
    secret = isSecret;
    takeKeys();
  }

  function speak() {
    if (polite || assertive.length > 0) {
      spoken.textContent = polite;
      alerted.textContent = assertive.join(' ');
      polite = '';
      assertive = [];
    }
  }

  // Tones: square waves one after another; while more than one is still waiting to sound, a
  // new one is only listed.
  let audio = null;
  let audioFree = 0;
  let waitingStarts = [];

  // Audio starts with the first key press or tap. Making the context takes the browser a while
  // (over 100 ms in some), so it is made in a task of its own, after the key has been handled;
  // a browser that then holds it suspended lets a later key press resume it.
  let audioAsked = false;

  function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!audioAsked && Context) {
      audioAsked = true;
      setTimeout(() => (audio = new Context()));
    }
    if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  }

  function tone(hz, ticks) {
    sxsetup.tones.push({ hz, ticks });
    if (!audio) {
      return;
    }
    const now = audio.currentTime;
    waitingStarts = waitingStarts.filter((start) => start > now);
    if (waitingStarts.length > 1) {
      return;
    }
    const start = Math.max(now, audioFree);
    audioFree = start + ticks / 18.2;
    waitingStarts.push(start);
    if (hz <= 0) {
      return;
    }
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    gain.gain.value = 0.08;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(audioFree);
  }

  // The files given to the page, by name as given; the program's folder holds their bytes. Names
  // are told apart as the folder tells them, with the case of ASCII letters ignored.
  const given = new Map();
  const folded = (name) => name.replace(/[A-Z]/g, (letter) => letter.toLowerCase());

  function addFile(name, bytes) {
    const nameSize = Module.lengthBytesUTF8(name) + 1;
    const namePointer = Module._malloc(nameSize);
    const bytesPointer = Module._malloc(Math.max(bytes.length, 1));
    Module.stringToUTF8(name, namePointer, nameSize);
    Module.HEAPU8.set(bytes, bytesPointer);
    Module._sx_add_file(namePointer, bytesPointer, bytes.length);
    Module._free(namePointer);
    Module._free(bytesPointer);
    given.set(folded(name), name);
    listFiles();
  }

  function listFiles() {
    $('files').textContent = 'Files: ' + Array.from(given.values()).join(', ');
  }

  // Where the browser lets a page write back a file the user picked (the File System Access
  // API), a file opened through its picker is saved in place; any other file is downloaded.
  const handles = new Map();

  function giveFiles(files, picked = []) {
    Array.from(files).forEach((file, i) => {
      fileReads = fileReads
        .then(() => file.arrayBuffer())
        .then((buffer) => {
          addFile(file.name, new Uint8Array(buffer));
          const name = folded(file.name);
          picked[i] ? handles.set(name, picked[i]) : handles.delete(name);
        })
        .catch((error) => (note.textContent = 'Could not read ' + file.name + ': ' + error));
    });
  }

  async function openThroughPicker() {
    let picked;
    try {
      picked = await window.showOpenFilePicker({ multiple: true });
    } catch (error) {
      return;  // the picker was closed
    }
    giveFiles(await Promise.all(picked.map((handle) => handle.getFile())), picked);
    focusKeys();
  }

  // The command tail: ?args=... as given, the switch adding or removing -all.
  let tail = new URLSearchParams(location.search).get('args') || '';
  const hasAll = () => /(^|\s)-all(\s|$)/i.test(tail);

  function setAll(on) {
    const words = tail.split(/\s+/).filter((word) => word && word.toLowerCase() !== '-all');
    if (on) {
      words.push('-all');
    }
    tail = words.join(' ');
  }

  // Runs: the program asks for the next one (the first starts at once) and hears how each
  // ended. Keys count only while a run goes on; the page starts with one going on.
  let runWaiter = null;
  let runAsked = true;
  let running = true;
  let runAfterEnd = false;
  let saved = null;

  function beginRun() {
    running = true;
    againButton.disabled = true;
    sxsetup.tones = [];
    delete status.dataset.exit;
    spoken.textContent = alerted.textContent = lastAsked = '';
    status.textContent = 'Running: type into the screen above.';
    note.textContent = '';
    return Module.lengthBytesUTF8(tail);
  }

  function nextRun() {
    if (runAsked) {
      runAsked = false;
      return Promise.resolve(beginRun());
    }
    return new Promise((resolve) => (runWaiter = resolve));
  }

  function startRun() {
    if (running) {
      return;
    }
    if (!runWaiter) {
      runAsked = true;
      return;
    }
    const waiter = runWaiter;
    runWaiter = null;
    waiter(beginRun());
  }

  function runEnded(exitCode, text, saveName, bytes) {
    running = false;
    keys.length = 0;
    status.textContent = text;
    status.dataset.exit = exitCode;
    secret = false;
    takeKeys();
    assertive.push(text);
    speak();
    saved = saveName ? { name: saveName, bytes } : null;
    saveButton.hidden = !saved;
    if (saved) {
      saveButton.textContent = 'Save ' + saveName;
    }
    againButton.disabled = false;
  }

  async function save() {
    if (!saved) {
      return;
    }
    const handle = handles.get(folded(saved.name));
    if (handle) {
      try {
        const writable = await handle.createWritable();
        await writable.write(saved.bytes);
        await writable.close();
        note.textContent = 'Saved ' + saved.name + ' in place.';
        return;
      } catch (error) {
        note.textContent = 'Could not save in place (' + error.message + '): downloading it.';
      }
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([saved.bytes], { type: 'application/octet-stream' }));
    link.download = saved.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // An on-screen keyboard covers part of the window and leaves the layout as it was: the page
  // then scrolls so that the field's row and the status line stay in view. The text keeps its
  // size, and a pinch zoom (a scale above 1) is the user's to move.
  function keepFieldInView() {
    const view = window.visualViewport;
    if (view.scale > 1.001) {
      return;
    }
    const fieldRow = rows[Number(screen.dataset.cursorRow) - 1].getBoundingClientRect();
    const bottom = Math.max(status.getBoundingClientRect().bottom, fieldRow.bottom);
    const shift = Math.min(bottom - (view.offsetTop + view.height), fieldRow.top - view.offsetTop);
    if (shift > 0 || window.scrollY > 0) {
      window.scrollBy(0, Math.max(shift, -window.scrollY));
    }
  }

  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', keepFieldInView);
  }
  display.addEventListener('keydown', onKeyDown);
  // A touch on the screen brings up the on-screen keyboard by focusing a native field; the
  // browser's own handling of the touch would then move the focus away from it again.
  screen.addEventListener('pointerdown', (event) => {
    startAudio();
    touched = event.pointerType === 'touch';
    takeKeys();
    if (touched) {
      event.preventDefault();
      focusKeys();
    }
  });
  screen.addEventListener('click', focusKeys);
  // The keys that on-screen keyboards lack, as buttons that leave the focus where it is.
  for (const button of $('keys').children) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      startAudio();
      if (running) {
        pushKey(Number(button.dataset.key));
      }
    });
  }
  for (const typing of [touchField, passwordField]) {
    typing.addEventListener('input', () => {
      for (const character of Array.from(running ? typing.value : '')) {
        pushKey(character.codePointAt(0));
      }
      typing.value = '';
    });
  }
  $('file').addEventListener('change', (event) => {
    giveFiles(event.target.files);
    event.target.value = '';
    focusKeys();
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    giveFiles(event.dataTransfer.files);
  });
  $('sample').addEventListener('click', () => {
    fileReads = fileReads.then(() => {
      Module._sx_add_sample();
      given.set('sentinex.com', 'Sentinex.com');
      handles.delete('sentinex.com');
      listFiles();
    });
    focusKeys();
  });
  allSwitch.checked = hasAll();
  allSwitch.addEventListener('change', () => {
    setAll(allSwitch.checked);
    focusKeys();
    if (running) {
      // The run ends as abandoned, before the keys still waiting; the next starts at once.
      keys.length = 0;
      pushKey(pageInterrupt);
      runAfterEnd = true;
    }
  });
  saveButton.addEventListener('click', save);
  if (window.showOpenFilePicker) {
    pickerButton.hidden = false;
    pickerButton.addEventListener('click', openThroughPicker);
  }
  againButton.addEventListener('click', () => {
    startRun();
    focusKeys();
  });

  focusKeys();
  window.Module = {
    onRuntimeInitialized: () => runtimeReady(),
    onAbort: (what) => {
      status.textContent = 'The program stopped: ' + what;
      againButton.disabled = true;
    },
    page: {
      asking,
      alert: (text) => assertive.push(text),
      drawRow,
      placeCursor,
      nextKey,
      tone,
      nextRun,
      commandTail: () => tail,
      runEnded(exitCode, text, saveName, bytes) {
        runEnded(exitCode, text, saveName, bytes);
        if (runAfterEnd) {
          runAfterEnd = false;
          setTimeout(startRun);
        }
      },
    },
  };
})();
