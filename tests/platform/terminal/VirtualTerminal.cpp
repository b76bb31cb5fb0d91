/*
 * Plays a program's output into libvterm and answers questions about the resulting screen. Cells,
 * cursor and pen are read from the library when asked for. Bells, scrolled lines and terminal
 * properties are only reported as they happen, so callbacks store them in the object while feed
 * runs. Callers count rows and columns from 1 and the library from 0, and the conversion is made
 * here.
 */
#include "VirtualTerminal.h"

#include <vterm.h>

#include "platform/Utf8.h"

namespace sx::test {
namespace {

VTermScreenCell cellAt(VTermScreen* screen, int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &cell);
    return cell;
}

// The caller passes isDefault because the library has separate tests for foreground and
// background. A direct RGB colour gives -2, which can't be mistaken for a palette number or for
// the default.
int paletteIndex(const VTermColor& colour, bool isDefault) {
    if (isDefault) {
        return -1;
    }
    return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -2;
}

}  // namespace

VirtualTerminal::VirtualTerminal(int rows, int columns)
    : vt_(vterm_new(rows, columns)), rows_(rows), columns_(columns) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    // The library keeps a pointer to this table, not a copy, so it has to be static. Entries are
    // matched by position, so the null ones must stay in place. The lambdas adapt the library's
    // types to handlers declared with void pointers, which lets the header do without vterm.h.
    static const VTermScreenCallbacks callbacks = {
        nullptr,
        nullptr,
        nullptr,
        [](VTermProp property, VTermValue* value, void* self) {
            return onProperty(property, value, self);
        },
        onBell,
        nullptr,
        [](int cols, const VTermScreenCell* cells, void* self) {
            return onPushLine(cols, cells, self);
        },
        nullptr,
    };
    // The callbacks get this object's address back as self, so it must not change address. The
    // class can't be copied for that reason too.
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    // The alternate screen is enabled and the callbacks are set before the reset, which puts the
    // screen into its starting state ahead of the first input.
    vterm_screen_reset(screen_, 1);
}

VirtualTerminal::~VirtualTerminal() {
    vterm_free(vt_);
}

void VirtualTerminal::feed(std::string_view bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
}

void VirtualTerminal::resize(int rows, int columns) {
    // text, dump and defaultBackgroundFrom take their limits from these two, so they have to
    // change together with the emulator's size.
    rows_ = rows;
    columns_ = columns;
    vterm_set_size(vt_, rows, columns);
}

std::string VirtualTerminal::text(int row, int from, int to) const {
    std::string out;
    // Columns start at 1, so 0 is free to mean "up to the last column".
    for (int column = from; column <= (to == 0 ? columns_ : to); ++column) {
        VTermScreenCell cell = cellAt(screen_, row, column);
        // A cell that was never written holds 0 and reads as a space, which keeps one character
        // per column.
        appendUtf8(out, cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]));
    }
    return out;
}

int VirtualTerminal::fg(int row, int column) const {
    VTermScreenCell cell = cellAt(screen_, row, column);
    return paletteIndex(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
}

int VirtualTerminal::bg(int row, int column) const {
    VTermScreenCell cell = cellAt(screen_, row, column);
    return paletteIndex(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
}

bool VirtualTerminal::bold(int row, int column) const {
    return cellAt(screen_, row, column).attrs.bold != 0;
}

bool VirtualTerminal::reverse(int row, int column) const {
    return cellAt(screen_, row, column).attrs.reverse != 0;
}

int VirtualTerminal::cursorRow() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}

int VirtualTerminal::cursorColumn() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

std::string VirtualTerminal::upKey() {
    vterm_keyboard_key(vt_, VTERM_KEY_UP, VTERM_MOD_NONE);
    std::string bytes(16, '\0');
    // The key press is queued in the library's output. The read returns how many bytes it
    // delivered, and the string is cut from 16 to that length.
    bytes.resize(vterm_output_read(vt_, bytes.data(), bytes.size()));
    return bytes;
}

// Asks the emulation state, not the screen's cells: the pen decides how the next text looks,
// whatever is already shown.
bool VirtualTerminal::penIsDefault() const {
    VTermState* state = vterm_obtain_state(vt_);
    VTermValue fg{};
    VTermValue bg{};
    VTermValue bold{};
    VTermValue reverse{};
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fg);
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &bg);
    vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &bold);
    vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &reverse);
    return VTERM_COLOR_IS_DEFAULT_FG(&fg.color) && VTERM_COLOR_IS_DEFAULT_BG(&bg.color) &&
           bold.boolean == 0 && reverse.boolean == 0;
}

std::string VirtualTerminal::dump() const {
    std::string out;
    for (int row = 1; row <= rows_; ++row) {
        out += '|' + text(row) + "|\n";
    }
    return out + "cursor at row " + std::to_string(cursorRow()) + ", column " +
           std::to_string(cursorColumn()) + "\n";
}

int VirtualTerminal::onBell(void* self) {
    ++static_cast<VirtualTerminal*>(self)->bells_;
    return 1;
}

int VirtualTerminal::onPushLine(int columns, const void* cells, void* self) {
    const auto* line = static_cast<const VTermScreenCell*>(cells);
    std::string text;
    for (int column = 0; column < columns; ++column) {
        char32_t c = line[column].chars[0];
        appendUtf8(text, c == 0 ? U' ' : c);
    }
    // For a line of blanks the search gives npos, and adding 1 wraps it to 0, so the whole line is
    // erased and an empty string is stored.
    text.erase(text.find_last_not_of(' ') + 1);
    static_cast<VirtualTerminal*>(self)->scrollback_.push_back(text);
    return 1;
}

bool VirtualTerminal::defaultBackgroundFrom(int row) const {
    // A start row below the screen leaves nothing to check and gives true.
    for (int r = row; r <= rows_; ++r) {
        for (int column = 1; column <= columns_; ++column) {
            if (bg(r, column) != -1) {
                return false;
            }
        }
    }
    return true;
}

int VirtualTerminal::onProperty(int property, const void* value, void* self) {
    auto* terminal = static_cast<VirtualTerminal*>(self);
    const auto* v = static_cast<const VTermValue*>(value);
    if (property == VTERM_PROP_ALTSCREEN) {
        // Stays set once the alternate screen has been used, even after the program leaves it. The
        // cursor's visibility below follows the latest change instead.
        terminal->alternateScreen_ = terminal->alternateScreen_ || v->boolean != 0;
    } else if (property == VTERM_PROP_CURSORVISIBLE) {
        terminal->cursorVisible_ = v->boolean != 0;
    }
    return 1;
}

}  // namespace sx::test
