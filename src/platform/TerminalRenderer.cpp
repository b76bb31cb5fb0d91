/*
 * Turns the console's cells into the bytes that bring the terminal up to date, sending only what
 * differs from what it already shows. A frame begins with any pending bytes, compares the grid
 * with the remembered cells and, for a change, moves the cursor, sets the pen and appends the
 * glyph or an erase. The remembered cells, pen, cursor and character set mirror the terminal's
 * state, so output that alters one of them must be matched by an update here. A resize or the
 * too-small message makes the next fitting frame clear the screen and send the grid afresh.
 */
#include "platform/TerminalRenderer.h"

#include <algorithm>
#include <utility>

namespace sx {
namespace {

// Longest stretch of cells rewritten or cursor steps repeated in place of a parameterised move.
constexpr int longestStep = 8;

GlyphSet usableSet(GlyphSet wanted, const TerminalCapabilities& caps) {
    return wanted == GlyphSet::lineDrawing && !caps.hasLineDrawing() ? GlyphSet::ascii : wanted;
}

// On equal length the earlier candidate stays, and a missing candidate changes nothing, so callers
// can offer moves the terminal may not have.
void keepShorter(std::optional<std::string>& best, std::optional<std::string> candidate) {
    if (candidate && (!best || candidate->size() < best->size())) {
        best = std::move(candidate);
    }
}

// Gives nothing when the terminal lacks the step or more than longestStep would be needed; zero
// times gives an empty string, which is a valid move.
std::optional<std::string> repeated(const std::string& step, int times) {
    if (step.empty() || times > longestStep) {
        return std::nullopt;
    }
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += step;
    }
    return out;
}

std::optional<std::string> parameterised(const std::string& capability, int value) {
    return capability.empty() ? std::nullopt : std::optional(expand(capability, value));
}

}  // namespace

// The glyph table and colour depth are built from the member caps_, not from the parameter it was
// moved from, so caps_ has to be initialised before them.
TerminalRenderer::TerminalRenderer(TerminalCapabilities caps, GlyphSet glyphs)
    : caps_(std::move(caps)),
      glyphs_(usableSet(glyphs, caps_), caps_.lineDrawingMap),
      depth_(colourDepthFor(caps_.colours)) {}

void TerminalRenderer::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    repaint_ = true;
    // Lets the too-small message be drawn again, since it quotes the size that has just changed.
    showingTooSmall_ = false;
}

std::string TerminalRenderer::frame(const Console& console) {
    out_ = std::exchange(pending_, {});
    if (!fits()) {
        // The message is sent once per size; further frames on a terminal that is too small return
        // only the pending bytes.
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
    // Positions count from 1, so a cursor in column 1 has no cell before it. A blank before the
    // cursor is passed over too, as it would say nothing about the foreground.
    if (at.column > 1 && at.row <= shownRows() && at.column - 1 <= shownColumns()) {
        const Cell& before = console.cell(at.row, at.column - 1);
        if (!isBlank(before)) {
            usePen(before);
        }
    }
}

std::string TerminalRenderer::finalFrame(const Console& console) {
    out_ = std::exchange(pending_, {});
    drawGrid(console);
    attributesOff();
    out_ += moveBelowContent(console);
    // The last move was added without moveTo, and may have scrolled, so cursor_ no longer tells
    // where the terminal's cursor is.
    cursor_.known = false;
    return std::exchange(out_, {});
}

// Finds the last row with a visible glyph or a coloured background. The capability counts rows
// from 0, so passing lastRow unchanged addresses the row after it: content down to row 5 puts the
// cursor on row 6. When the content reaches the terminal's last row, the cursor goes there and one
// line is scrolled in instead.
std::string TerminalRenderer::moveBelowContent(const Console& console) const {
    int lastRow = 0;
    for (int row = 1; row <= shownRows(); ++row) {
        for (int column = 1; column <= shownColumns(); ++column) {
            const Cell& cell = console.cell(row, column);
            if (!isBlank(cell) || cell.bg != 0) {
                lastRow = row;
            }
        }
    }
    if (lastRow < rows_) {
        return expand(caps_.cursorAddress, lastRow, 0);
    }
    std::string scroll = caps_.scrollForward.empty() ? std::string("\n") : caps_.scrollForward;
    return expand(caps_.cursorAddress, rows_ - 1, 0) + scroll;
}

void TerminalRenderer::drawGrid(const Console& console) {
    bool repainting = repaint_;
    if (repainting) {
        startRepaint();
    }
    for (int row = 1; row <= shownRows(); ++row) {
        int column = 1;
        while (column <= shownColumns()) {
            if (isShownAs(row, column, console.cell(row, column))) {
                // The erase is tried first at each changed cell; a result of 0 means it does not
                // apply or does not pay, and the cell is drawn by itself.
                ++column;
            } else if (int erased = eraseRun(console, row, column); erased > 0) {
                column += erased;
            } else {
                drawCell(console, row, column++);
            }
        }
    }
    // Matches the hiding in startRepaint, so the cursor is not seen running over the screen during
    // a full redraw.
    if (repainting) {
        out_ += caps_.cursorNormal;
    }
}

// Clears the terminal and forgets what it showed, so that every cell is sent again.
void TerminalRenderer::startRepaint() {
    // The pen is reset before the clear because a terminal that erases with the current background
    // would otherwise fill the screen with the last colour used.
    attributesOff();
    out_ += caps_.cursorInvisible;
    if (glyphs_.set() == GlyphSet::lineDrawing) {
        out_ += caps_.lineDrawingEnable;
    }
    out_ += caps_.clearScreen;
    // Clearing also homes the cursor; without a clear string its place is unknown and the first
    // move has to be an absolute one.
    cursor_ = {!caps_.clearScreen.empty(), 1, 1};
    known_.fill(false);
    repaint_ = false;
    showingTooSmall_ = false;
}

void TerminalRenderer::drawTooSmall() {
    attributesOff();
    out_ += caps_.clearScreen;
    std::string message = "Please make this terminal at least 80 x 24 (it is " +
                          std::to_string(columns_) + " x " + std::to_string(rows_) + ").";
    // Cut to one less than the width, so the text never reaches the last column and cannot wrap:
    // 40 columns show 39 characters. The max keeps a width of 0 from becoming a huge length.
    out_ += message.substr(0, static_cast<std::size_t>(std::max(columns_ - 1, 0)));
    cursor_.known = false;
    known_.fill(false);
    // The screen now holds the message instead of the grid, so the next frame that fits must start
    // from a clear.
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
    // The move comes before the pen and character set change, because it may resend passed cells
    // that fit only the pen in use until now.
    moveTo(row, column);
    usePen(cell);
    useLineDrawing(glyph.lineDrawing);
    out_ += glyph.bytes;
    shown_[indexOf(row, column)] = cell;
    known_[indexOf(row, column)] = true;
    afterWrite(row, column);
}

// Erases a run of changed blanks of one background in one go, where the terminal erases
// with the current background; returns the cells done, 0 when blanks are cheaper.
int TerminalRenderer::eraseRun(const Console& console, int row, int column) {
    const Cell& first = console.cell(row, column);
    if (caps_.eraseCharacters.empty() || !caps_.backColourErase || !isBlank(first)) {
        return 0;
    }
    TerminalPen look = penOf(first);
    // The run may cross blanks that are already right but ends at the last one that changed: with
    // changes in columns 10 and 14 and matching blanks between and after them, it covers 5 cells.
    int lastChanged = column;
    for (int next = column + 1; next <= shownColumns(); ++next) {
        const Cell& cell = console.cell(row, next);
        TerminalPen pen = penOf(cell);
        if (!isBlank(cell) || pen.bg != look.bg || pen.reverse != look.reverse) {
            break;
        }
        if (!isShownAs(row, next, cell)) {
            lastChanged = next;
        }
    }
    int count = lastChanged - column + 1;
    std::string erase = expand(caps_.eraseCharacters, count);
    // Compares bytes with cells, adding 4 to the cost of the erase. A 5-byte erase therefore
    // counts as 9: it is refused for 9 cells or fewer and used from 10 on.
    if (static_cast<int>(erase.size()) + longestStep / 2 >= count) {
        return 0;
    }
    moveTo(row, column);
    usePen(first);
    out_ += erase;
    // Only the cells are recorded here; erasing characters leaves the terminal's cursor where it
    // was, so cursor_ stays at the start of the run.
    for (int c = column; c <= lastChanged; ++c) {
        shown_[indexOf(row, c)] = console.cell(row, c);
        known_[indexOf(row, c)] = true;
    }
    return count;
}

void TerminalRenderer::placeCursor(Position position) {
    // The column is limited by the terminal's width, not the grid's: column 81 stays as it is on a
    // wider terminal and becomes 80 on one of 80 columns.
    moveTo(std::min(position.row, shownRows()), std::min(position.column, columns_));
}

void TerminalRenderer::moveTo(int row, int column) {
    if (cursor_.known && cursor_.row == row && cursor_.column == column) {
        return;
    }
    // The absolute address works from anywhere and is the fallback; relative moves need a known
    // cursor and replace it only when they are shorter.
    std::optional<std::string> best = expand(caps_.cursorAddress, row - 1, column - 1);
    if (cursor_.known && row == cursor_.row) {
        keepShorter(best, horizontalMove(row, cursor_.column, column));
    }
    bool lineBelow = cursor_.known && row == cursor_.row + 1 && cursor_.row < rows_;
    if (lineBelow && !caps_.cursorDown.empty()) {
        // The target row is passed, not the current one, because any cells resent on the way are
        // those of the row the cursor has stepped down to.
        if (auto along = horizontalMove(row, cursor_.column, column)) {
            keepShorter(best, caps_.cursorDown + *along);
        }
    }
    if (!caps_.carriageReturn.empty() && (row == cursor_.row || lineBelow) && cursor_.known) {
        if (auto along = horizontalMove(row, 1, column)) {
            std::string down = row == cursor_.row ? std::string() : caps_.cursorDown;
            keepShorter(best, caps_.carriageReturn + down + *along);
        }
    }
    out_ += *best;
    cursor_ = {true, row, column};
}

// Finds a short way along one row, or nothing if the terminal offers none. From column 12 to 10 it
// weighs an absolute column (sent as 9, counted from 0), two single steps left and one move left
// by 2.
std::optional<std::string> TerminalRenderer::horizontalMove(int row, int from, int to) const {
    if (from == to) {
        return std::string();
    }
    std::optional<std::string> best = parameterised(caps_.columnAddress, to - 1);
    if (to < from) {
        keepShorter(best, repeated(caps_.cursorLeft, from - to));
        keepShorter(best, parameterised(caps_.cursorLeftBy, from - to));
    } else {
        keepShorter(best, repeated(caps_.cursorRight, to - from));
        keepShorter(best, parameterised(caps_.cursorRightBy, to - from));
        keepShorter(best, rewrite(row, from, to));
    }
    return best;
}

// Moving right by sending again the cells the cursor passes, when the terminal shows them
// with the current pen.
std::optional<std::string> TerminalRenderer::rewrite(int row, int from, int to) const {
    // Without a pen the terminal's attributes are not known yet, so nothing can be resent with
    // certainty.
    if (to - from > longestStep || !pen_) {
        return std::nullopt;
    }
    std::string out;
    for (int column = from; column < to; ++column) {
        const Cell& cell = shown_[indexOf(row, column)];
        const Glyph& glyph = glyphs_.glyph(cell.code);
        // A cell qualifies only if its content is known and it needs neither a pen nor a character
        // set change; one that fails rules out the whole stretch.
        bool fits = known_[indexOf(row, column)] && glyph.lineDrawing == lineDrawing_ &&
                    penFits(penOf(cell), isBlank(cell));
        if (!fits) {
            return std::nullopt;
        }
        out += glyph.bytes;
    }
    return out;
}

void TerminalRenderer::usePen(const Cell& cell) {
    TerminalPen wanted = penOf(cell);
    bool blank = isBlank(cell);
    if (pen_ && penFits(wanted, blank)) {
        return;
    }
    // Bold and reverse are ended only by switching all attributes off, which also loses the
    // colours; the steps below then send again what is needed. A blank does not force this for
    // bold, since bold does not show on it.
    bool dropsAttribute =
        pen_ && ((pen_->bold && !wanted.bold && !blank) || (pen_->reverse && !wanted.reverse));
    if (!pen_ || dropsAttribute) {
        attributesOff();
    }
    // Set by now in any case: attributesOff stores a default pen when there was none.
    TerminalPen& now = *pen_;
    if (wanted.bold && !now.bold && !blank) {
        out_ += caps_.bold;
        now.bold = true;
    }
    if (wanted.reverse && !now.reverse) {
        out_ += caps_.reverse;
        now.reverse = true;
    }
    // A negative colour number sends nothing. For a blank the foreground is left alone, and now.fg
    // keeps the colour the terminal really has.
    if (wanted.fg >= 0 && now.fg != wanted.fg && !blank) {
        out_ += expand(caps_.foreground, wanted.fg);
        now.fg = wanted.fg;
    }
    if (wanted.bg >= 0 && now.bg != wanted.bg) {
        out_ += expand(caps_.background, wanted.bg);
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
    // The line-drawing set is left first with its own string, so that lineDrawing_ is right
    // whether or not the reset string ends that set as well.
    useLineDrawing(false);
    out_ += caps_.attributesOff;
    pen_ = TerminalPen{};
}

void TerminalRenderer::afterWrite(int row, int column) {
    // In the last column the terminal's cursor waits to wrap; where it stands is not sure.
    cursor_ = {column < columns_, row, column + 1};
}

bool TerminalRenderer::isBlank(const Cell& cell) const {
    // Under isShownAs, changing one of these codes for another on the same background sends
    // nothing.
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
    // Pens are compared rather than cell colours, so two colours for which penOf gives the same
    // pen cost no output.
    TerminalPen was = penOf(shown);
    TerminalPen now = penOf(cell);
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
    // Uses the grid's width, not the terminal's, so a cell keeps its index across a resize. With
    // 80 columns, row 2 column 3 gives 80 + 3 - 1 = 82.
    return static_cast<std::size_t>((row - 1) * Console::columns + column - 1);
}

}  // namespace sx
