/*
 * Checks what sxconf's `show` command prints for a sample program file and for files the dialogue
 * has just written. The dialogue and `show` work on the same file in a TestRun's folder, so a
 * value has to survive being typed, stored and read back. Further tests pair the names of the text
 * and JSON forms and make sure that a stored password is described without being revealed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "conf/ConfRun.h"
#include "conf/ShowReport.h"
#include "questions/QuestionTable.h"
#include "support/AnswerKeys.h"

namespace sx {
namespace {

using Q = QuestionId;
using test::answerKeys;
using test::runConfWith;
using test::TestRun;

TEST(ConfShow, SampleShowsEverySettingInTheFormSetTakes) {
    TestRun t;
    t.writeSample();
    std::string file = (t.dir / "Sentinex.com").string();
    auto shown = runConfWith({"show", file});
    EXPECT_EQ(shown.code, 0) << shown.err;
    // The first column is what `set` accepts, the rest explains it. Ticks are seconds times 18.2,
    // so 300 give 5460. Row 5, column 11 starts at 4 * 160 + 10 * 2 = 660 on a screen with 160
    // bytes a row. The hotkey mask adds the BIOS shift flags, Alt 8 and left Shift 2, to 10.
    EXPECT_EQ(shown.out,
              "file             " + file +
                  "\n"
                  "version          11apr91\n"
                  "lock             05:00    300 seconds, tick word 5460\n"
                  "password         none\n"
                  "warn             04:45    285 seconds, tick word 5187\n"
                  "warn-beep        04       4 ticks\n"
                  "popup            yes      byte 1\n"
                  "popup-pos        05:11    row 5, column 11, row offsets 660 820 980 1140 1304\n"
                  "blank            00:00    off, tick word 0\n"
                  "alert-beep       04       4 ticks\n"
                  "hotkey           AL       mask 10\n"
                  "idle             5        5 seconds, tick word 91\n"
                  "multiplex        CC       204\n"
                  "clock            soft     interrupt 1Ch\n"
                  "master-password  none\n");
}

// The names of the text form's lines and the members of the JSON form, in order, are paired
// by showJsonKey, which check --json uses for its findings.
TEST(ConfShow, TextAndJsonFormsNameEachSettingAlike) {
    TestRun t;
    t.writeSample();
    std::string file = (t.dir / "Sentinex.com").string();
    std::istringstream text(runConfWith({"show", file}).out);
    std::istringstream json(runConfWith({"show", "--json", file}).out);
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(json, line)) {
        // Two spaces and a quote mark a member of the outermost object; deeper members are
        // indented further and skipped. "format" is left out because the text form has no line for
        // it.
        if (line.rfind("  \"", 0) == 0 && line.rfind("  \"format\"", 0) != 0) {
            // The name starts at index 3, after the two spaces and the quote, and runs up to the
            // next quote.
            keys.push_back(line.substr(3, line.find('"', 3) - 3));
        }
    }
    std::size_t i = 0;
    std::string name;
    while (text >> name) {
        // Stops before keys[i++] could read past the end when the text form has more lines than
        // the JSON form has members.
        ASSERT_LT(i, keys.size()) << name;
        EXPECT_EQ(showJsonKey(name), keys[i++]);
        // Drops the rest of the line, so that the next word read is again a name.
        std::getline(text, line);
    }
    // Catches JSON members left over without a line in the text form.
    EXPECT_EQ(i, keys.size());
}

TEST(ConfShow, FilesWrittenByTheDialogueShowWhatWasAnswered) {
    struct Case {
        const char* tail;
        std::string keys;
        std::vector<std::string> lines;
    };
    // The second case names no warning, yet expects the 00:20 that comes with a lock time-out of
    // 00:30. A leading @ stores the password without its carriage return. In the third case the
    // typed password becomes the master password and the ordinary one stays "none".
    const Case cases[] = {
        {"-all",
         test::everySettingChangedKeys(),
         {"lock             10:00    600 seconds, tick word 10920",
          "password         set, 4 characters, ends with a carriage return",
          "warn             09:30    570 seconds, tick word 10374",
          "warn-beep        06       6 ticks", "popup            yes      byte 1",
          "popup-pos        07:20    row 7, column 20, row offsets 998 1158 1318 1478 1642",
          "blank            02:00    120 seconds, tick word 2184", "alert-beep       00       off",
          "hotkey           CR       mask 5", "idle             3        3 seconds, tick word 55",
          "multiplex        D0       208", "clock            hard     interrupt 8h",
          "master-password  none"}},
        {"",
         answerKeys({}, {{Q::lockTimeout, "00:30"}, {Q::password, "@abcdefgh\r@abcdefgh"}}),
         {"lock             00:30    30 seconds, tick word 546",
          "password         set, 8 characters, no carriage return",
          "warn             00:20    20 seconds, tick word 364"}},
        {"-masterkey",
         answerKeys({.master = true}, {{Q::password, "boss1\rboss1"}}),
         {"password         none",
          "master-password  set, 5 characters, ends with a carriage return",
          "lock             05:00    300 seconds, tick word 5460"}},
    };
    // The first case lists every setting.
    for (const QuestionRow& row : questionRows()) {
        std::string name(row.settingName);
        // Rows without a setting name are passed over. The space after the name keeps "warn" from
        // being satisfied by "warn-beep", or "popup" by "popup-pos".
        EXPECT_TRUE(name.empty() || std::any_of(cases[0].lines.begin(), cases[0].lines.end(),
                                                [&](const std::string& line) {
                                                    return line.starts_with(name + " ");
                                                }))
            << name;
    }
    for (const auto& c : cases) {
        TestRun t;
        t.writeSample();
        t.keys.type(c.keys);
        ASSERT_EQ(t.run(c.tail), 2) << c.tail;
        auto shown = runConfWith({"show", (t.dir / "Sentinex.com").string()});
        EXPECT_EQ(shown.code, 0) << shown.err;
        for (const std::string& line : c.lines) {
            // The newlines on both sides demand a whole line. That works for the settings because
            // the "file" line always comes before them.
            EXPECT_NE(shown.out.find("\n" + line + "\n"), std::string::npos)
                << c.tail << ": " << line << "\n"
                << shown.out;
        }
    }
}

TEST(ConfShow, APasswordIsDescribedButNeverShown) {
    TestRun t;
    t.writeSample([](test::Bytes& b) { test::storePassword(b, 10, "zq;x\r"); });
    std::string file = (t.dir / "Sentinex.com").string();
    // Both forms are searched, since each could leak the password on its own.
    for (const auto& args : {std::vector<std::string>{"show", file}, {"show", "--json", file}}) {
        auto shown = runConfWith(args);
        for (const char* secret : {"zq;x", "\x85\x8e\xc4\x87"}) {
            EXPECT_EQ(shown.out.find(secret), std::string::npos) << args[1] << ": " << secret;
        }
    }
    // Shows that a password really was stored and read, without which the searches above would
    // pass for nothing.
    EXPECT_NE(runConfWith({"show", file})
                  .out.find("\npassword         set, 4 characters, ends with a carriage return\n"),
              std::string::npos);
}

}  // namespace
}  // namespace sx
