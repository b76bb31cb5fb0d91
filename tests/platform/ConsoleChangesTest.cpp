/*
 * Checks which cells the console reports as changed since its changes were last taken. changesOf
 * turns one takeChanges call into text, and everyRow supplies the text for a fully changed screen.
 * The table test brings a console to a known state, empties its list of changes, makes one edit
 * and compares the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Console.h"

namespace sx {
namespace {

// The changes as "row:first-last" for each changed row, top to bottom.
std::string changesOf(Console& console) {
    // Taking the changes also resets them, so a second call straight afterwards yields an empty
    // text. The array counts rows from 0, while the text and the columns count from 1.
    std::string out;
    Console::Changes changes = console.takeChanges();
    for (int row = 1; row <= Console::rows; ++row) {
        const ChangedColumns& changed = changes[static_cast<std::size_t>(row - 1)];
        if (changed.any()) {
            out += (out.empty() ? "" : " ") + std::to_string(row) + ":" +
                   std::to_string(changed.first) + "-" + std::to_string(changed.last);
        }
    }
    return out;
}

std::string everyRow() {
    std::string out;
    for (int row = 1; row <= Console::rows; ++row) {
        out += (row == 1 ? "" : " ") + std::to_string(row) + ":1-80";
    }
    return out;
}

TEST(ConsoleChanges, AFreshConsoleCountsEveryCellAsChangedOnce) {
    Console console;
    EXPECT_EQ(changesOf(console), everyRow());
    EXPECT_EQ(changesOf(console), "");
}

// Each case starts from a console whose row 2 holds "abc" at column 5 in colour 7 on 0, with
// the changes taken.
TEST(ConsoleChanges, OnlyCellsThatNowDifferCount) {
    // `edit` is a plain function pointer, so the lambdas capture nothing and work only on the
    // console they are given.
    struct Case {
        const char* what;
        void (*edit)(Console&);
        std::string changes;
    };
    const Case cases[] = {
        {"moving the cursor", [](Console& c) { c.moveTo(20, 40); }, ""},
        {"the same text again",
         [](Console& c) {
             c.moveTo(2, 5);
             c.print("abc");
         },
         ""},
        {"one letter in the middle",
         [](Console& c) {
             c.moveTo(2, 5);
             c.print("aXc");
         },
         "2:6-6"},
        {"the same text in another colour",
         [](Console& c) {
             // Column 6 already holds "b", so only the colour differs; that alone counts as a
             // change.
             c.moveTo(2, 6);
             c.setColour(14, 1);
             c.print("b");
         },
         "2:6-6"},
        {"two places on one row",
         [](Console& c) {
             // A row keeps a single span from its first to its last changed column, so writes at 1
             // and 70 also cover the untouched cells between them.
             c.moveTo(2, 1);
             c.print("x");
             c.moveTo(2, 70);
             c.print("y");
         },
         "2:1-70"},
        {"a change undone",
         [](Console& c) {
             // Each write is compared with the cell as it stands at that moment, not as it was
             // when changes were last taken. Putting "a" back therefore does not withdraw column
             // 5.
             c.moveTo(2, 5);
             c.print("z");
             c.moveTo(2, 5);
             c.print("a");
         },
         "2:5-5"},
        {"text wrapping at the right edge",
         [](Console& c) {
             // Two letters fit in columns 79 and 80; the other two go on in columns 1 and 2 of row
             // 10.
             c.moveTo(9, 79);
             c.print("wxyz");
         },
         "9:79-80 10:1-2"},
        {"blanks up to a column over blanks", [](Console& c) { c.advanceTo(60); }, ""},
        {"clearing", [](Console& c) { c.clear(); }, "2:5-7"},
        {"marking all", [](Console& c) { c.markAllChanged(); }, everyRow()},
    };
    for (const Case& test : cases) {
        Console console;
        console.moveTo(2, 5);
        console.print("abc");
        console.moveTo(1, 1);
        // Without this the report would still hold all 25 rows of the fresh console.
        console.takeChanges();
        test.edit(console);
        EXPECT_EQ(changesOf(console), test.changes) << test.what;
    }
}

}  // namespace
}  // namespace sx
