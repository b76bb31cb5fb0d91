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
  const sxsetup = (window.sxsetup = { tones: [], errors: [] });

  // The page's own record of what went wrong (uncaught exceptions, unhandled rejections and
  // console errors), made before anything else runs, for test drivers that cannot watch the
  // browser's console from the start of a load.
  window.addEventListener('error', (event) => sxsetup.errors.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) =>
    sxsetup.errors.push('Unhandled rejection: ' + event.reason));
  const consoleError = console.error;
  console.error = (...parts) => {
    sxsetup.errors.push(parts.join(' '));
    consoleError.apply(console, parts);
  };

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

  // A key that an input method is composing with is the composition's, not the program's.
  function onKeyDown(event) {
    startAudio();
    const code = event.isComposing ? null : keyCode(event);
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

  // The native fields that an on-screen keyboard types into: the hidden field that brings it
  // up, and the password field. The hidden field holds one blank (the password field too once
  // the screen was touched), so that Backspace in a field that looks empty still deletes
  // something and is heard. Text counts once it is committed, each character once: an
  // insertion outside a composition, or what a composition (an IME's, a phone keyboard's word)
  // ends with.
  function resetTyping(typing) {
    typing.value = typing === touchField || touched ? ' ' : '';
    typing.setSelectionRange(typing.value.length, typing.value.length);
  }

  function typeText(text) {
    for (const character of Array.from(running ? text : '')) {
      pushKey(character.codePointAt(0));
    }
  }

  function onTypedInput(event) {
    if (event.isComposing) {
      return;
    }
    if (event.inputType === 'insertText') {
      typeText(event.data || '');
    } else if (event.inputType === 'deleteContentBackward' && running) {
      pushKey(8);
    } else if ((event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') &&
               running) {
      pushKey(13);
    }
    resetTyping(event.target);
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

  // The files given to the page, by name as given, each with its number in the program's folder
  // and its size; the folder holds their bytes. Names are told apart as the folder tells them,
  // with the case of ASCII letters ignored. The page holds at most `heldLimit` bytes of files
  // in all (a program file is a few KB), so that the program's memory never runs short of them.
  const given = new Map();
  const folded = (name) => name.replace(/[A-Z]/g, (letter) => letter.toLowerCase());
  const heldLimit = 64 * 1024 * 1024;
  const megabytes = (size) => (size / (1024 * 1024)).toFixed(1) + ' MB';

  // Hands a file to the program's folder; its number there, or 0 when there is no memory for it.
  function addFile(name, bytes) {
    const nameSize = Module.lengthBytesUTF8(name) + 1;
    const namePointer = Module._malloc(nameSize);
    const bytesPointer = Module._malloc(Math.max(bytes.length, 1));
    let id = 0;
    if (namePointer && bytesPointer) {
      Module.stringToUTF8(name, namePointer, nameSize);
      Module.HEAPU8.set(bytes, bytesPointer);
      id = Module._sx_add_file(namePointer, bytesPointer, bytes.length);
    }
    Module._free(namePointer);
    Module._free(bytesPointer);
    return id;
  }

  function holdFile(name, id, size) {
    const old = given.get(folded(name));
    if (old) {
      handles.delete(old.id);
      savedBytes.delete(old.id);
    }
    given.set(folded(name), { name, id, size });
    $('files').textContent = 'Files: ' + Array.from(given.values(), (file) => file.name).join(', ');
  }

  // Why the page cannot take these files together with those it holds; '' when it can.
  function refusal(files) {
    const names = new Set(files.map((file) => folded(file.name)));
    let total = 0;
    given.forEach((file, name) => (total += names.has(name) ? 0 : file.size));
    const adding = files.reduce((sum, file) => sum + file.size, 0);
    if (total + adding <= heldLimit) {
      return '';
    }
    return 'Not given: ' + files.map((file) => file.name).join(', ') + ' (' + megabytes(adding) +
      ') would take the files the page holds past its limit of ' + megabytes(heldLimit) +
      '; the files given before are kept.';
  }

  // Where the browser lets a page write back a file the user picked (the File System Access
  // API), a file opened through its picker is saved in place; any other file is downloaded. Each
  // picked file keeps, by its number, its handle and the bytes last known to be in it.
  const handles = new Map();

  // A set of files given at once is taken whole or, when the page cannot hold it, not at all;
  // files given earlier are read first.
  function giveFiles(files, picked = []) {
    const list = Array.from(files);
    note.textContent = '';
    fileReads = fileReads.then(async () => {
      const refused = stopped ? 'Not given: the program has stopped.' : refusal(list);
      if (refused) {
        note.textContent = refused;
        return;
      }
      for (const [i, file] of list.entries()) {
        try {
          const bytes = new Uint8Array(await file.arrayBuffer());
          const id = addFile(file.name, bytes);
          if (!id) {
            note.textContent = 'Not given: no memory is left for ' + file.name +
              '; the files given before are kept.';
            return;
          }
          holdFile(file.name, id, bytes.length);
          if (picked[i]) {
            handles.set(id, { handle: picked[i], known: bytes });
          }
        } catch (error) {
          note.textContent = 'Could not read ' + file.name + ': ' + error.message;
        }
      }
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

  // What comes in a drop: its files, and a note for a folder among them.
  function dropped(transfer) {
    const items = Array.from(transfer.items || []);
    const isFolder = (i) => {
      const entry = items[i] && items[i].webkitGetAsEntry && items[i].webkitGetAsEntry();
      return !!entry && entry.isDirectory;
    };
    const files = Array.from(transfer.files);
    const kept = files.filter((file, i) => !isFolder(i));
    giveFiles(kept);
    if (kept.length < files.length) {
      note.textContent = 'Folders cannot be given; give the files in it';
    }
  }

  // The command tail: ?args=... as given up to a NUL (the program sees no further), the switch
  // adding -all or removing every word that makes the run ask every question, as the program
  // itself tells.
  let tail = (new URLSearchParams(location.search).get('args') || '').split('\0')[0];

  function asksEveryQuestion(text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(size);
    if (!pointer) {
      return false;
    }
    Module.stringToUTF8(text, pointer, size);
    const asks = Module._sx_asks_every_question(pointer) !== 0;
    Module._free(pointer);
    return asks;
  }

  function setAll(on) {
    const words = tail.split(/\s+/).filter((word) => word && !asksEveryQuestion(word));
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
  let stopped = false;

  // The file on offer to save (its number in the folder, name and bytes), the bytes last saved
  // of each file by its number, and the status of the run without what is said of saving.
  let offered = null;
  const savedBytes = new Map();
  let runText = '';

  const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);
  const unsaved = () =>
    !!offered && !sameBytes(savedBytes.get(offered.id) || [], offered.bytes);

  function showStatus() {
    const joint = runText.endsWith('.') ? ' ' : '. ';
    status.textContent = runText + (unsaved() ? joint + offered.name + ' is not saved yet.' : '');
  }

  function offer(id, name, bytes) {
    offered = id ? { id, name, bytes } : null;
    saveButton.hidden = !offered;
    saveButton.textContent = offered ? 'Save ' + name : 'Save';
    if (runText) {
      showStatus();
    }
  }

  function beginRun() {
    running = true;
    againButton.disabled = true;
    sxsetup.tones = [];
    delete status.dataset.exit;
    spoken.textContent = alerted.textContent = lastAsked = '';
    runText = 'Running: type into the screen above.';
    showStatus();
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
    if (stopped) {
      location.reload();  // a program that stopped cannot go on: a fresh page starts another
      return;
    }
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

  function runEnded(exitCode, text) {
    running = false;
    keys.length = 0;
    runText = text;
    showStatus();
    status.dataset.exit = exitCode;
    secret = false;
    takeKeys();
    assertive.push(status.textContent);
    speak();
    againButton.disabled = false;
  }

  // Writes the picked file itself, once it is seen to hold still the bytes last known to be in
  // it (another program may have changed it since); false where it cannot be written in place.
  async function saveInPlace(picked, id, name, bytes) {
    try {
      const now = await picked.handle.getFile();
      const held = now.size === picked.known.length ? new Uint8Array(await now.arrayBuffer()) : [];
      if (!sameBytes(held, picked.known)) {
        note.textContent = 'Not saved: ' + name + ' has changed since it was given to the page; ' +
          'give it again to run on what it holds now.';
        return true;
      }
      const writable = await picked.handle.createWritable();
      await writable.write(bytes);
      await writable.close();
    } catch (error) {
      note.textContent = 'Could not save in place (' + error.message + '): downloading it.';
      return false;
    }
    picked.known = bytes;
    savedBytes.set(id, bytes);
    note.textContent = 'Saved ' + name + ' in place.';
    showStatus();
    return true;
  }

  // The download's end cannot be seen, so a click on Save counts as saved.
  function download(id, name, bytes) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    savedBytes.set(id, bytes);
    showStatus();
  }

  async function save() {
    if (!offered) {
      return;
    }
    const { id, name, bytes } = offered;
    const picked = handles.get(id);
    if (picked && (await saveInPlace(picked, id, name, bytes))) {
      return;
    }
    if (offered && offered.id === id) {
      download(id, name, bytes);
    }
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

  // Some engines (WebKit) round each glyph's advance to whole pixels, which can make 80 of them
  // wider than the font's size says: the grid then shrinks until it fits again. This runs only
  // when the room for the grid changes.
  const room = $('fit');

  function shrinkToFit() {
    display.style.removeProperty('--shrink');
    let shrink = 1;
    for (let tries = 0; tries < 4; ++tries) {
      const space = room.getBoundingClientRect();
      const grid = screen.getBoundingClientRect();
      const over = Math.max(grid.width / space.width, grid.height / space.height);
      if (over <= 1) {
        return;
      }
      shrink *= 0.999 / over;
      display.style.setProperty('--shrink', String(shrink));
    }
  }

  new ResizeObserver(shrinkToFit).observe(room);
  document.fonts.ready.then(shrinkToFit);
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
    typing.addEventListener('compositionend', (event) => {
      typeText(event.data || '');
      resetTyping(typing);
    });
    typing.addEventListener('input', onTypedInput);
    typing.addEventListener('focus', () => resetTyping(typing));  // the caret after the blank
    resetTyping(typing);
  }
  $('file').addEventListener('change', (event) => {
    giveFiles(event.target.files);
    event.target.value = '';
    focusKeys();
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dropped(event.dataTransfer);
  });
  $('sample').addEventListener('click', () => {
    note.textContent = '';
    // A sample file is a few KB: the limit leaves it out of the count.
    fileReads = fileReads.then(() => holdFile('Sentinex.com', Module._sx_add_sample(), 0));
    focusKeys();
  });
  window.addEventListener('beforeunload', (event) => {
    if (unsaved()) {
      event.preventDefault();
      event.returnValue = '';  // what older browsers look at
    }
  });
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
    onRuntimeInitialized: () => {
      allSwitch.checked = asksEveryQuestion(tail);
      allSwitch.disabled = false;
      runtimeReady();
    },
    onAbort: (what) => {
      stopped = true;
      running = false;
      screen.classList.add('stopped');
      const cause = String(what || '') || 'out of memory, or an internal error';
      runText = 'The program stopped (' + cause + '). "Run again" loads the page afresh; give ' +
        'it the files again.';
      showStatus();
      againButton.disabled = false;
    },
    page: {
      asking,
      alert: (text) => assertive.push(text),
      offer,
      drawRow,
      placeCursor,
      nextKey,
      tone,
      nextRun,
      commandTail: () => tail,
      runEnded(exitCode, text) {
        runEnded(exitCode, text);
        if (runAfterEnd) {
          runAfterEnd = false;
          setTimeout(startRun);
        }
      },
    },
  };
})();
