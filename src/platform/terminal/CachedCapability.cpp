/*
 * Expands a capability for pairs of values and keeps each result in a table, so that a repeated
 * pair costs only a lookup. The constructor splits the capability into pieces of text and
 * parameter, which fill joins. If the split fails or a probe disagrees with expand, the pieces are
 * dropped and fill calls expand instead.
 */
#include "platform/terminal/CachedCapability.h"

#include <charconv>
#include <utility>

#include "platform/terminal/TerminalCapabilities.h"

namespace sx {

CachedCapability::CachedCapability(std::string capability, int firstValues, int secondValues)
    : capability_(std::move(capability)),
      firstValues_(firstValues),
      secondValues_(secondValues),
      forms_(static_cast<std::size_t>(firstValues * secondValues)),
      made_(forms_.size(), false) {
    // The plain form is used only where it gives exactly what terminfo gives.
    constexpr int probeFirst = 17;
    // Differs from the first probe so that swapped parameters would show.
    constexpr int probeSecond = 42;
    if (!readPlainForm() ||
        fill(probeFirst, probeSecond) != expand(capability_, probeFirst, probeSecond)) {
        // A failed read may leave some pieces behind, and fill takes an empty list as the sign to
        // use expand.
        plainForm_.clear();
    }
}

const std::string& CachedCapability::operator()(int first, int second) {
    bool kept = first >= 0 && first < firstValues_ && second >= 0 && second < secondValues_;
    if (!kept) {
        // The returned reference holds this text only until the next pair outside the table
        // overwrites it.
        spare_ = fill(first, second);
        return spare_;
    }
    // Row by row: with 80 second values, the pair 2, 5 has index 165.
    auto index = static_cast<std::size_t>(first * secondValues_ + second);
    if (!made_[index]) {
        forms_[index] = fill(first, second);
        made_[index] = true;
    }
    return forms_[index];
}

// Reads the capability as text, "%%", "%i" and "%p1%d" / "%p2%d" only; false for anything else.
bool CachedCapability::readPlainForm() {
    Piece piece;
    int added = 0;
    std::size_t i = 0;
    while (i < capability_.size()) {
        std::string_view rest = std::string_view(capability_).substr(i);
        if (rest[0] != '%') {
            piece.text += rest[0];
            i += 1;
        } else if (rest.starts_with("%%")) {
            piece.text += '%';
            i += 2;
        } else if (rest.starts_with("%i")) {
            ++added;
            i += 2;
        } else if (rest.starts_with("%p1%d") || rest.starts_with("%p2%d")) {
            piece.parameter = rest[2] - '0';
            // Counts the "%i" read so far: "%i%p1%d;%p2%dH" with 4 and 9 gives "5;10H".
            piece.added = added;
            plainForm_.push_back(std::exchange(piece, {}));
            i += 5;
        } else {
            return false;
        }
    }
    // The last piece carries the text after the final parameter. It is added even when blank, so a
    // successful read never leaves the list empty.
    plainForm_.push_back(std::move(piece));
    return true;
}

std::string CachedCapability::fill(int first, int second) const {
    if (plainForm_.empty()) {
        return expand(capability_, first, second);
    }
    std::string out;
    for (const Piece& piece : plainForm_) {
        out += piece.text;
        if (piece.parameter != 0) {
            // Room for the longest int, "-2147483648", which has 11 characters.
            char digits[12];
            int value = (piece.parameter == 1 ? first : second) + piece.added;
            out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        }
    }
    return out;
}

}  // namespace sx
