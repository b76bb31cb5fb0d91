#include "platform/terminal/TerminalRenderer.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace sx {
namespace {

// Longest stretch of cells rewritten or cursor steps repeated in place of a parameterised move.
constexpr int longestStep = 8;

GlyphSet usableSet(GlyphSet wanted, const TerminalCapabilities& caps) {
    return wanted == GlyphSet::lineDrawing && !caps.hasLineDrawing() ? GlyphSet::ascii : wanted;
}

// Moves are chosen by size; a candidate is made only when it can beat the best so far.
constexpr std::size_t anySize = std::string::npos;

std::size_t sizeOf(const std::optional<std::string>& best) {
    return best ? best->size() : anySize;
}

void keepShorter(std::optional<std::string>& best, std::optional<std::string> candidate) {
    if (candidate && candidate->size() < sizeOf(best)) {
        best = std::move(candidate);
    }
}

std::optional<std::string> repeated(const std::string& step, int times, std::size_t under) {
    if (step.empty() || times > longestStep ||
        step.size() * static_cast<std::size_t>(times) >= under) {
        return std::nullopt;
    }
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += step;
    }
    return out;
}

// The text in lines of at most `width` characters, broken at blanks where it can be.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (!text.empty() && width > 0) {
        std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) {
            cut = std::min(width, text.size());
        }
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    }
    return lines;
}

// Every place the cursor can be asked to stand: the grid and the column just past it.
constexpr int cursorColumns = Console::columns + 1;

}  // namespace

TerminalRenderer::TerminalRenderer(TerminalCapabilities caps, GlyphSet glyphs)
    : caps_(std::move(caps)),
      glyphs_(usableSet(glyphs, caps_), caps_.lineDrawingMap),
      cursorAddress_(caps_.cursorAddress, Console::rows, cursorColumns),
      columnAddress_(caps_.columnAddress, cursorColumns),
      cursorLeftBy_(caps_.cursorLeftBy, cursorColumns),
      cursorRightBy_(caps_.cursorRightBy, cursorColumns),
      eraseCharacters_(caps_.eraseCharacters, cursorColumns),
      foreground_(caps_.foreground, 16),
      background_(caps_.background, 8) {
    ColourDepth depth = colourDepthFor(caps_.colours);
    for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < pensPerForeground; ++bg) {
            pens_[static_cast<std::size_t>(fg * pensPerForeground + bg)] = penFor(fg, bg, depth);
        }
    }
}

void TerminalRenderer::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    repaint_ = true;
    showingTooSmall_ = false;
    belowContentRow_ = -1;
}

std::string TerminalRenderer::frame(Console& console) {
    out_ = std::exchange(pending_, {});
    if (!fits()) {
        if (!showingTooSmall_) {
            drawTooSmall();
        }
        return std::exchange(out_, {});
    }
    drawGrid(console);
    readyPenForTyping(console);
    placeCursor(console.cursor());
    return std::exchange(out_, {});
}

// Typing goes on at the cursor in the colours of the cell before it (a field's cursor glyph),
// so the pen is set to those now: a typed character then costs no colour change.
void TerminalRenderer::readyPenForTyping(const Console& console) {
    Position at = console.cursor();
    if (at.column > 1 && at.row <= shownRows() && at.column - 1 <= shownColumns()) {
        const Cell& before = console.cell(at.row, at.column - 1);
        if (!isBlank(before)) {
            usePen(before);
        }
    }
}

std::string TerminalRenderer::finalFrame(Console& console) {
    out_ = std::exchange(pending_, {});
    drawGrid(console);
    attributesOff();
    out_ += moveBelowContent();
    // A run that ended with line ends below its last text (a report's blank last line) leaves
    // the cursor where they put it.
    Position at = console.cursor();
    if (at.column == 1 && at.row > belowContentRow_ + 1 && at.row <= shownRows() &&
        at.row <= rows_) {
        out_ += cursorAddress_(at.row - 1, 0);
    }
    out_ += caps_.eraseBelow;
    cursor_.known = false;
    return std::exchange(out_, {});
}

const std::string& TerminalRenderer::moveBelowContent() {
    int lastRow = 0;
    for (int row = 1; row <= shownRows(); ++row) {
        if (rowHoldsContent_[static_cast<std::size_t>(row - 1)]) {
            lastRow = row;
        }
    }
    if (lastRow == belowContentRow_) {
        return belowContent_;
    }
    belowContentRow_ = lastRow;
    if (lastRow < rows_) {
        belowContent_ = cursorAddress_(lastRow, 0);
    } else {
        std::string scroll = caps_.scrollForward.empty() ? "\n" : caps_.scrollForward;
        belowContent_ = cursorAddress_(rows_ - 1, 0) + scroll;
    }
    return belowContent_;
}

void TerminalRenderer::drawGrid(Console& console) {
    bool repainting = repaint_;
    if (repainting) {
        console.markAllChanged();
        startRepaint();
    }
    Console::Changes changes = console.takeChanges();
    for (int row = 1; row <= shownRows(); ++row) {
        ChangedColumns changed = changes[static_cast<std::size_t>(row - 1)];
        if (changed.any()) {
            drawColumns(console, row, changed);
            noteContent(console, row);
        }
    }
    if (repainting) {
        out_ += caps_.cursorNormal;
    }
}

void TerminalRenderer::drawColumns(const Console& console, int row, ChangedColumns changed) {
    int column = changed.first;
    int last = std::min(changed.last, shownColumns());
    while (column <= last) {
        if (isShownAs(row, column, console.cell(row, column))) {
            ++column;
        } else if (int erased = eraseRun(console, row, column, last); erased > 0) {
            column += erased;
        } else {
            drawCell(console, row, column++);
        }
    }
}

// Whether the row now holds anything a user would miss below the last line: a character or
// a coloured background.
void TerminalRenderer::noteContent(const Console& console, int row) {
    bool holds = false;
    for (int column = 1; column <= shownColumns() && !holds; ++column) {
        const Cell& cell = console.cell(row, column);
        holds = !isBlank(cell) || cell.bg != 0;
    }
    rowHoldsContent_[static_cast<std::size_t>(row - 1)] = holds;
}

// Scrolls the user's screen up into the terminal's scrollback, once: as many line feeds as
// the terminal has rows scroll away every row down to the cursor's, wherever it stands.
void TerminalRenderer::keepUsersScreen() {
    if (usersScreenKept_) {
        return;
    }
    std::string lineFeed = caps_.scrollForward.empty() ? "\n" : caps_.scrollForward;
    for (int row = 0; row < rows_; ++row) {
        out_ += lineFeed;
    }
    usersScreenKept_ = true;
}

// Clears the terminal and forgets what it showed, so that every cell is sent again.
void TerminalRenderer::startRepaint() {
    keepUsersScreen();
    attributesOff();
    out_ += caps_.cursorInvisible;
    if (glyphs_.set() == GlyphSet::lineDrawing) {
        out_ += caps_.lineDrawingEnable;
    }
    out_ += caps_.clearScreen;
    cursor_ = {!caps_.clearScreen.empty(), 1, 1};
    known_.fill(false);
    repaint_ = false;
    showingTooSmall_ = false;
}

void TerminalRenderer::drawTooSmall() {
    keepUsersScreen();
    attributesOff();
    out_ += caps_.clearScreen;
    std::string message = "Please make this terminal at least 80 x 24 (it is " +
                          std::to_string(columns_) + " x " + std::to_string(rows_) + ").";
    // Short of the last column, where a character would wrap on its own.
    std::vector<std::string> lines =
        wrapped(message, static_cast<std::size_t>(std::max(columns_ - 1, 0)));
    for (int row = 0; row < rows_ && row < static_cast<int>(lines.size()); ++row) {
        out_ += cursorAddress_(row, 0) + lines[static_cast<std::size_t>(row)];
    }
    cursor_.known = false;
    known_.fill(false);
    repaint_ = true;
    showingTooSmall_ = true;
}

void TerminalRenderer::drawCell(const Console& console, int row, int column) {
    bool bottomRight = row == rows_ && column == columns_;
    if (bottomRight && caps_.autoMargins && !caps_.lateWrap) {
        return;  // writing there would scroll the screen
    }
    const Cell& cell = console.cell(row, column);
    const Glyph& glyph = glyphs_.glyph(cell.code);
    moveTo(row, column);
    usePen(cell);
    useLineDrawing(glyph.lineDrawing);
    out_ += glyph.bytes;
    shown_[indexOf(row, column)] = cell;
    known_[indexOf(row, column)] = true;
    afterWrite(row, column);
}

// Erases a run of changed blanks of one background, up to the last changed column at most, in
// one go, where the terminal erases with the current background; returns the cells done, 0
// when blanks are cheaper.
int TerminalRenderer::eraseRun(const Console& console, int row, int column, int lastChangedColumn) {
    const Cell& first = console.cell(row, column);
    if (caps_.eraseCharacters.empty() || !caps_.backColourErase || !isBlank(first)) {
        return 0;
    }
    const TerminalPen& look = penOf(first);
    int lastChanged = column;
    for (int next = column + 1; next <= lastChangedColumn; ++next) {
        const Cell& cell = console.cell(row, next);
        const TerminalPen& pen = penOf(cell);
        if (!isBlank(cell) || pen.bg != look.bg || pen.reverse != look.reverse) {
            break;
        }
        if (!isShownAs(row, next, cell)) {
            lastChanged = next;
        }
    }
    int count = lastChanged - column + 1;
    const std::string& erase = eraseCharacters_(count);
    if (static_cast<int>(erase.size()) + longestStep / 2 >= count) {
        return 0;
    }
    moveTo(row, column);
    usePen(first);
    out_ += erase;
    for (int c = column; c <= lastChanged; ++c) {
        shown_[indexOf(row, c)] = console.cell(row, c);
        known_[indexOf(row, c)] = true;
    }
    return count;
}

void TerminalRenderer::placeCursor(Position position) {
    moveTo(std::min(position.row, shownRows()), std::min(position.column, columns_));
}

void TerminalRenderer::moveTo(int row, int column) {
    if (cursor_.known && cursor_.row == row && cursor_.column == column) {
        return;
    }
    std::optional<std::string> best = cursorAddress_(row - 1, column - 1);
    if (cursor_.known && row == cursor_.row) {
        keepShorter(best, horizontalMove(row, cursor_.column, column, sizeOf(best)));
    }
    bool lineBelow = cursor_.known && row == cursor_.row + 1 && cursor_.row < rows_;
    const std::string& down = caps_.cursorDown;
    if (lineBelow && !down.empty() && down.size() < sizeOf(best)) {
        if (auto along = horizontalMove(row, cursor_.column, column, sizeOf(best) - down.size())) {
            keepShorter(best, down + *along);
        }
    }
    const std::string& back = caps_.carriageReturn;
    std::size_t startSize = back.size() + (row == cursor_.row ? 0 : down.size());
    bool returnFits = !back.empty() && startSize < sizeOf(best);
    if (returnFits && (row == cursor_.row || lineBelow) && cursor_.known) {
        if (auto along = horizontalMove(row, 1, column, sizeOf(best) - startSize)) {
            keepShorter(best, back + (row == cursor_.row ? "" : down) + *along);
        }
    }
    out_ += *best;
    cursor_ = {true, row, column};
}

// The shortest move along the row that is shorter than `under` bytes, if there is one.
std::optional<std::string> TerminalRenderer::horizontalMove(int row, int from, int to,
                                                            std::size_t under) {
    if (from == to) {
        return std::string();
    }
    std::optional<std::string> best;
    keepShorter(best, parameterised(columnAddress_, to - 1, under));
    if (to < from) {
        keepShorter(best, repeated(caps_.cursorLeft, from - to, std::min(under, sizeOf(best))));
        keepShorter(best, parameterised(cursorLeftBy_, from - to, under));
    } else {
        keepShorter(best, repeated(caps_.cursorRight, to - from, std::min(under, sizeOf(best))));
        keepShorter(best, parameterised(cursorRightBy_, to - from, under));
        keepShorter(best, rewrite(row, from, to, std::min(under, sizeOf(best))));
    }
    return best;
}

std::optional<std::string> TerminalRenderer::parameterised(CachedCapability& capability, int value,
                                                           std::size_t under) {
    if (capability.empty()) {
        return std::nullopt;
    }
    const std::string& filled = capability(value);
    return filled.size() < under ? std::optional(filled) : std::nullopt;
}

// Moving right by sending again the cells the cursor passes, when the terminal shows them
// with the current pen (and that takes fewer than `under` bytes).
std::optional<std::string> TerminalRenderer::rewrite(int row, int from, int to,
                                                     std::size_t under) const {
    if (to - from > longestStep || !pen_) {
        return std::nullopt;
    }
    std::string out;
    for (int column = from; column < to && out.size() < under; ++column) {
        const Cell& cell = shown_[indexOf(row, column)];
        const Glyph& glyph = glyphs_.glyph(cell.code);
        bool fits = known_[indexOf(row, column)] && glyph.lineDrawing == lineDrawing_ &&
                    penFits(penOf(cell), isBlank(cell));
        if (!fits) {
            return std::nullopt;
        }
        out += glyph.bytes;
    }
    return out.size() < under ? std::optional(out) : std::nullopt;
}

void TerminalRenderer::usePen(const Cell& cell) {
    const TerminalPen& wanted = penOf(cell);
    bool blank = isBlank(cell);
    if (pen_ && penFits(wanted, blank)) {
        return;
    }
    bool dropsAttribute =
        pen_ && ((pen_->bold && !wanted.bold && !blank) || (pen_->reverse && !wanted.reverse));
    if (!pen_ || dropsAttribute) {
        attributesOff();
    }
    TerminalPen& now = *pen_;
    if (wanted.bold && !now.bold && !blank) {
        out_ += caps_.bold;
        now.bold = true;
    }
    if (wanted.reverse && !now.reverse) {
        out_ += caps_.reverse;
        now.reverse = true;
    }
    if (wanted.fg >= 0 && now.fg != wanted.fg && !blank) {
        out_ += foreground_(wanted.fg);
        now.fg = wanted.fg;
    }
    if (wanted.bg >= 0 && now.bg != wanted.bg) {
        out_ += background_(wanted.bg);
        now.bg = wanted.bg;
    }
}

void TerminalRenderer::useLineDrawing(bool on) {
    if (on != lineDrawing_) {
        out_ += on ? caps_.lineDrawingOn : caps_.lineDrawingOff;
        lineDrawing_ = on;
    }
}

void TerminalRenderer::attributesOff() {
    useLineDrawing(false);
    out_ += caps_.attributesOff;
    pen_ = TerminalPen{};
}

void TerminalRenderer::afterWrite(int row, int column) {
    // In the last column the terminal's cursor waits to wrap; where it stands is not sure.
    cursor_ = {column < columns_, row, column + 1};
}

bool TerminalRenderer::isBlank(const Cell& cell) const {
    return cell.code == ' ' || cell.code == 0 || cell.code == 0xFF;
}

// Whether the current pen shows a cell of the wanted pen; a blank shows only its background.
bool TerminalRenderer::penFits(const TerminalPen& wanted, bool blank) const {
    if (blank) {
        return pen_->bg == wanted.bg && pen_->reverse == wanted.reverse;
    }
    return *pen_ == wanted;
}

bool TerminalRenderer::isShownAs(int row, int column, const Cell& cell) const {
    std::size_t index = indexOf(row, column);
    if (!known_[index]) {
        return false;
    }
    const Cell& shown = shown_[index];
    const TerminalPen& was = penOf(shown);
    const TerminalPen& now = penOf(cell);
    if (isBlank(shown) && isBlank(cell)) {
        return was.bg == now.bg && was.reverse == now.reverse;
    }
    return shown.code == cell.code && was == now;
}

int TerminalRenderer::shownRows() const {
    return std::min(Console::rows, rows_);
}
int TerminalRenderer::shownColumns() const {
    return std::min(Console::columns, columns_);
}

std::size_t TerminalRenderer::indexOf(int row, int column) {
    return static_cast<std::size_t>((row - 1) * Console::columns + column - 1);
}

}  // namespace sx
