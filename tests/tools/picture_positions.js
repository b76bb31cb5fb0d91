// Runs in the browser on a page holding the picture inline and `expectedRows`, the screen the
// picture was drawn from. Places every drawn character in the cell its start position falls in
// and writes the verdict into #verdict: "OK", or each misplaced character and differing row.
(function () {
  const svg = document.querySelector('svg');
  const cellWidth = svg.width.baseVal.value / 80;
  const cellHeight = svg.height.baseVal.value / 25;
  const drawn = expectedRows.map((row) => Array.from(row, () => ' '));
  const faults = [];
  for (const text of svg.querySelectorAll('text')) {
    const characters = Array.from(text.textContent);
    if (text.getNumberOfChars() !== characters.length) {
      faults.push(`drawn ${text.getNumberOfChars()} of ${characters.length}: ${text.textContent}`);
    }
    const row = Math.floor(Number(text.getAttribute('y')) / cellHeight);
    for (let i = 0; i < Math.min(characters.length, text.getNumberOfChars()); i++) {
      const x = text.getStartPositionOfChar(i).x;
      const column = Math.round(x / cellWidth);
      if (Math.abs(x - column * cellWidth) > cellWidth / 10) {
        faults.push(`'${characters[i]}' of "${text.textContent}" starts at x ${x.toFixed(1)}`);
      }
      if (drawn[row] && column >= 0 && column < 80) {
        drawn[row][column] = characters[i];
      }
    }
  }
  drawn.forEach((cells, row) => {
    const line = cells.join('');
    if (line !== expectedRows[row]) {
      faults.push(`row ${row + 1} drawn as |${line}|\n       expected |${expectedRows[row]}|`);
    }
  });
  document.getElementById('verdict').textContent = faults.length ? faults.join('\n') : 'OK';
})();
