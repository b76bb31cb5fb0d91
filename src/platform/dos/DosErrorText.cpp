/*
 * Looks error codes up in one table that serves two numberings: file-call codes index it directly,
 * and critical-error codes are first shifted up to their place in it. A code that lies past the
 * end of the table comes out as a number instead of words.
 */
#include "platform/dos/DosErrorText.h"

#include <array>
#include <string_view>

namespace sx::dos {
namespace {

// Where critical error 0 stands in the table. The entries from here on must keep their order, as
// both numberings rely on it.
constexpr std::uint16_t firstCriticalCode = 19;

// Indexed by the error code; an empty entry is a code without words.
constexpr std::array<std::string_view, 37> errorTexts = {
    "",                                     // 0
    "Invalid function",                     // 1
    "File not found",                       // 2
    "Path not found",                       // 3
    "Too many open files",                  // 4
    "Access denied",                        // 5
    "Invalid handle",                       // 6
    "Memory control blocks destroyed",      // 7
    "Insufficient memory",                  // 8
    "Invalid memory block address",         // 9
    "Invalid environment",                  // 10
    "Invalid format",                       // 11
    "Invalid access code",                  // 12
    "Invalid data",                         // 13
    "",                                     // 14
    "Invalid drive",                        // 15
    "Attempt to remove current directory",  // 16
    "Not same device",                      // 17
    "No more files",                        // 18
    "Write protect error",                  // 19
    "Invalid unit",                         // 20
    "Drive not ready",                      // 21
    "Invalid device request",               // 22
    "Data error",                           // 23
    "Invalid device request parameters",    // 24
    "Seek error",                           // 25
    "Invalid media type",                   // 26
    "Sector not found",                     // 27
    "Printer out of paper",                 // 28
    "Write fault",                          // 29
    "Read fault",                           // 30
    "General failure",                      // 31
    "Sharing violation",                    // 32
    "Lock violation",                       // 33
    "Invalid disk change",                  // 34
    "FCB unavailable",                      // 35
    "Sharing buffer overflow",              // 36
};

}  // namespace

std::string dosErrorText(std::uint16_t code) {
    // The size is tested first, so that the index stays in range: code 5 gives "Access denied",
    // while 37, one past the last entry, gives "DOS error 37".
    if (code < errorTexts.size() && !errorTexts[code].empty()) {
        return std::string(errorTexts[code]);
    }
    return "DOS error " + std::to_string(code);
}

std::string criticalErrorText(std::uint8_t code) {
    // Code 2 becomes 21, "Drive not ready". The largest sum, 19 + 255 = 274, fits 16 bits. A code
    // above 17 falls past the table and is reported by its shifted number, 18 as "DOS error 37".
    return dosErrorText(static_cast<std::uint16_t>(firstCriticalCode + code));
}

}  // namespace sx::dos
