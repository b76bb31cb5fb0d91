#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/terminal/CachedCapability.h"
#include "platform/terminal/ColourMap.h"
#include "platform/Console.h"
#include "platform/GlyphTable.h"
#include "platform/terminal/TerminalCapabilities.h"

namespace sx {

// Brings a terminal up to date with the console's cell grid, drawn at the top-left: it keeps
// the cells it sent last and writes only the cells that changed, with the cheapest cursor
// moves it knows and colour changes only where the colours differ. Before the first frame
// clears the screen, what the terminal showed is scrolled up into its scrollback. It produces
// bytes; writing them is the caller's business.
class TerminalRenderer {
public:
    static constexpr int minimumRows = 24;  // row 25 is blank on every screen

    // Colours as many as the terminal has; glyphs as the locale allows (the line-drawing set
    // falls back to ASCII on a terminal without one).
    TerminalRenderer(TerminalCapabilities caps, GlyphSet glyphs);

    // The terminal's size; the next frame repaints everything.
    void resize(int rows, int columns);
    bool fits() const { return rows_ >= minimumRows && columns_ >= Console::columns; }
    // Rings the terminal bell with the next frame.
    void ringBell() { pending_ += caps_.audibleBell; }

    // The bytes that show the console as it is now; they visit only the cells the console
    // recorded as changed (every cell after a resize). On a terminal smaller than 80 x 24
    // they show a message, wrapped to its width, that asks for a larger one instead.
    std::string frame(Console& console);
    // The last frame of a run: the grid as far as the terminal shows it, attributes off, the
    // cursor at the start of the row below the last row that holds anything (or lower, where
    // the console's cursor stands at the start of a row) and the rows from there down erased
    // in the terminal's own colours.
    std::string finalFrame(Console& console);
    // Moves the cursor, from wherever it is, to the start of the row below the last row
    // drawn that holds anything, scrolling only when that row is the terminal's last.
    const std::string& moveBelowContent();

private:
    struct CursorState {
        bool known = false;
        int row = 1;
        int column = 1;
    };

    void drawGrid(Console& console);
    void drawColumns(const Console& console, int row, ChangedColumns changed);
    void noteContent(const Console& console, int row);
    void drawTooSmall();
    void keepUsersScreen();
    void startRepaint();
    void drawCell(const Console& console, int row, int column);
    int eraseRun(const Console& console, int row, int column, int lastChangedColumn);
    void readyPenForTyping(const Console& console);
    void placeCursor(Position position);
    void moveTo(int row, int column);
    std::optional<std::string> horizontalMove(int row, int from, int to, std::size_t under);
    std::optional<std::string> rewrite(int row, int from, int to, std::size_t under) const;
    std::optional<std::string> parameterised(CachedCapability& capability, int value,
                                             std::size_t under);
    void usePen(const Cell& cell);
    void useLineDrawing(bool on);
    void attributesOff();
    void afterWrite(int row, int column);

    const TerminalPen& penOf(const Cell& cell) const {
        return pens_[static_cast<std::size_t>(cell.fg * pensPerForeground + cell.bg)];
    }
    bool isBlank(const Cell& cell) const;
    bool penFits(const TerminalPen& pen, bool blank) const;
    bool isShownAs(int row, int column, const Cell& cell) const;
    int shownRows() const;
    int shownColumns() const;
    static std::size_t indexOf(int row, int column);

    static constexpr int pensPerForeground = 8;  // one per background colour

    TerminalCapabilities caps_;
    GlyphTable glyphs_;
    std::array<TerminalPen, 16 * pensPerForeground> pens_{};  // per colour pair
    // Cursor moves up to the column just past the grid, erases and colours, kept once made.
    CachedCapability cursorAddress_;
    CachedCapability columnAddress_;
    CachedCapability cursorLeftBy_;
    CachedCapability cursorRightBy_;
    CachedCapability eraseCharacters_;
    CachedCapability foreground_;
    CachedCapability background_;
    int rows_ = Console::rows;
    int columns_ = Console::columns;
    std::array<Cell, Console::rows * Console::columns> shown_{};
    std::array<bool, Console::rows * Console::columns> known_{};
    CursorState cursor_;
    std::optional<TerminalPen> pen_;  // empty: not known
    bool lineDrawing_ = false;
    bool repaint_ = true;
    bool showingTooSmall_ = false;
    bool usersScreenKept_ = false;
    std::array<bool, Console::rows> rowHoldsContent_{};  // as last drawn
    std::string belowContent_;  // moveBelowContent's move, made for belowContentRow_
    int belowContentRow_ = -1;  // -1: not made for this terminal size
    std::string pending_;
    std::string out_;
};

}  // namespace sx
