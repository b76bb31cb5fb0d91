#pragma once

#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace sx::test {

// A terminal emulator's screen, fed with the bytes a program writes. Rows and columns are
// 1-based; colours are the terminal's palette numbers, -1 for the default colour.
class VirtualTerminal {
public:
    VirtualTerminal(int rows, int columns);
    ~VirtualTerminal();
    VirtualTerminal(const VirtualTerminal&) = delete;
    VirtualTerminal& operator=(const VirtualTerminal&) = delete;

    void feed(std::string_view bytes);
    void resize(int rows, int columns);

    // The characters of a row from `from` to `to` (inclusive) as UTF-8, blanks included.
    std::string text(int row, int from = 1, int to = 0) const;
    int fg(int row, int column) const;
    int bg(int row, int column) const;
    bool bold(int row, int column) const;
    bool reverse(int row, int column) const;
    int cursorRow() const;
    int cursorColumn() const;
    bool cursorVisible() const { return cursorVisible_; }
    // What the Up key sends now: ESC [ A, or ESC O A while the keypad transmits.
    std::string upKey();
    // Text written now would have the terminal's default colours and no attributes.
    bool penIsDefault() const;
    // Lines that scrolled off the top since the start, and their text without trailing blanks.
    int scrolledLines() const { return static_cast<int>(scrollback_.size()); }
    const std::vector<std::string>& scrollback() const { return scrollback_; }
    // Whether every cell from `row` down has the terminal's default background.
    bool defaultBackgroundFrom(int row) const;
    int bells() const { return bells_; }
    bool alternateScreen() const { return alternateScreen_; }
    // The whole screen, one row per line between '|' marks, for failure messages.
    std::string dump() const;

private:
    static int onBell(void* self);
    static int onPushLine(int columns, const void* cells, void* self);
    static int onProperty(int property, const void* value, void* self);

    VTerm* vt_;
    VTermScreen* screen_;
    int rows_;
    int columns_;
    std::vector<std::string> scrollback_;
    int bells_ = 0;
    bool alternateScreen_ = false;
    bool cursorVisible_ = true;
};

}  // namespace sx::test
