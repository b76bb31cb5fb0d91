/*
 * Holds set --dry-run against the real set. The report is parsed back into byte ranges, the real
 * command runs on a twin file, and the ranges laid over the old bytes must give exactly the file
 * that set wrote. Other tests pin down the wording for settings and for password bytes, which are
 * counted but not shown, and that a refused command fails in the same way with and without the
 * option. Throughout, the dry run's own file must keep its bytes where it is compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>

#include "conf/ConfRun.h"

namespace sx {
namespace {

using test::Bytes;
using test::runConfWith;
using test::storePassword;
using test::TestRun;

// One reported range of offsets. before and after stay empty when hidden is set, so the test then
// takes the values from the files.
struct ByteLine {
    unsigned from = 0;
    unsigned to = 0;  // the last offset, included
    Bytes before;
    Bytes after;
    bool hidden = false;  // a password's bytes, not shown
};

Bytes hexBytes(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    unsigned value = 0;
    // The words are read as hexadecimal, so "54 15" gives 0x54 and 0x15. Reading stops at the end
    // or at the first word that is not a number.
    while (in >> std::hex >> value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

// The "offset ..." lines of a dry run's report.
std::vector<ByteLine> byteLines(const std::string& report) {
    std::vector<ByteLine> lines;
    std::istringstream in(report);
    std::string text;
    while (std::getline(in, text)) {
        ByteLine line;
        int used = 0;
        // sscanf does not count %n in its result; it stores how many characters were read. "offset
        // 12-13: " gives 2 and sets used to 14. "offset 13: " stops at the missing hyphen with 1
        // and goes to the second pattern.
        if (std::sscanf(text.c_str(), "offset %u-%u: %n", &line.from, &line.to, &used) < 2) {
            used = 0;
            if (std::sscanf(text.c_str(), "offset %u: %n", &line.from, &used) < 1) {
                // Lines for settings and the closing line fit neither pattern and are skipped.
                continue;
            }
            // A single offset becomes a range of one byte, so that callers need only one form.
            line.to = line.from;
        }
        std::string rest = text.substr(static_cast<std::size_t>(used));
        std::size_t arrow = rest.find(" -> ");
        // Byte values are reported as old -> new, so a range without the arrow is one whose bytes
        // are withheld. The arrow with its blanks is four characters long, hence the + 4 below.
        line.hidden = arrow == std::string::npos;
        if (!line.hidden) {
            line.before = hexBytes(rest.substr(0, arrow));
            line.after = hexBytes(rest.substr(arrow + 4));
        }
        lines.push_back(line);
    }
    return lines;
}

// The password field starts at offset 10, so x, y, z and w belong to offsets 10 to 13 and the
// carriage return to 14.
void storedPassword(Bytes& b) {
    storePassword(b, 10, "xyzw\r");
}

// A dry run checks and reports as `set` does and writes nothing; its byte lines are exactly the
// bytes `set` changes, with their old values, and no password character is shown.
TEST(ConfDryRun, TellsTheBytesSetChangesAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> patch;
        std::vector<std::string> args;
        std::string input;
    };
    // --normal with only a lock time also changes the warning time, whose bytes must be reported
    // although no argument names it. For the password, the first input line is the current one,
    // accepted in the other letter case, and the second is the new one. The last case sets what
    // the sample already holds.
    const Case cases[] = {
        {"every setting but the password",
         {},
         {"lock=10:00", "warn=09:30", "warn-beep=6", "popup=y", "popup-pos=07:20", "blank=02:00",
          "alert-beep=0", "hotkey=rc", "idle=3", "multiplex=d0", "clock=h"},
         ""},
        {"a derived warning", storedPassword, {"--normal", "lock=00:30"}, ""},
        {"a new password", storedPassword, {"password"}, "XYZW\nnewpass\n"},
        {"nothing changes", {}, {"clock=s"}, ""},
    };
    for (const Case& c : cases) {
        TestRun t;
        // Both files get the same patch and both commands the same arguments and input, so the
        // option and the file name are the only differences.
        Bytes before = t.writeSample(c.patch, "Dry.com");
        t.writeSample(c.patch, "Real.com");
        std::vector<std::string> dryArgs = {"set", "--dry-run", (t.dir / "Dry.com").string()};
        std::vector<std::string> realArgs = {"set", (t.dir / "Real.com").string()};
        dryArgs.insert(dryArgs.end(), c.args.begin(), c.args.end());
        realArgs.insert(realArgs.end(), c.args.begin(), c.args.end());
        auto dry = runConfWith(dryArgs, c.input);
        auto real = runConfWith(realArgs, c.input);
        ASSERT_EQ(dry.code, 0) << c.what << ": " << dry.err;
        EXPECT_EQ(real.code, 0) << c.what;
        EXPECT_EQ(dry.err, "") << c.what;
        EXPECT_EQ(t.fileBytes("Dry.com"), before) << c.what;
        EXPECT_NE(dry.out.find("dry run: nothing written to " + (t.dir / "Dry.com").string()),
                  std::string::npos)
            << dry.out;

        Bytes after = t.fileBytes("Real.com");
        // Starts as the old file and takes over the new bytes of each reported range. A changed
        // byte that the report left out keeps its old value here and fails the comparison after
        // the loop.
        Bytes told = before;
        for (const ByteLine& line : byteLines(dry.out)) {
            // The last offset belongs to the range, while an iterator range ends one past it,
            // hence the + 1.
            Bytes was(before.begin() + line.from, before.begin() + line.to + 1);
            Bytes now(after.begin() + line.from, after.begin() + line.to + 1);
            EXPECT_NE(was, now) << c.what << ": offset " << line.from;
            if (line.hidden) {
                // The password's characters occupy offsets 10 to 24; bytes may be withheld only
                // there.
                EXPECT_TRUE(line.from >= 10 && line.to < 25) << c.what << ": " << line.from;
            } else {
                // The reverse rule: a range with visible values may not even overlap offsets 10 to
                // 24.
                EXPECT_FALSE(line.from < 25 && line.to >= 10) << c.what << ": a password shows";
                EXPECT_EQ(line.before, was) << c.what << ": offset " << line.from;
                EXPECT_EQ(line.after, now) << c.what << ": offset " << line.from;
            }
            // Copied from the real file and not from line.after, which is empty for a hidden
            // range.
            std::copy(now.begin(), now.end(), told.begin() + line.from);
        }
        EXPECT_EQ(told, after) << c.what << ": every changed byte is told\n" << dry.out;
        // Compares two truths, so the sentence must appear when nothing changes and must be absent
        // when something does.
        EXPECT_EQ(dry.out.find("no byte would change") != std::string::npos, before == after)
            << c.what;
    }
}

TEST(ConfDryRun, TellsEachChangedSettingOldAndNew) {
    TestRun t;
    t.writeSample({}, "Dry.com");
    auto dry = runConfWith({"set", "--dry-run", (t.dir / "Dry.com").string(), "lock=10:00"});
    // Everything ahead of the first byte line is compared, which also shows that without --normal
    // a new lock time brings no line for the warning. The tick word follows from (600 * 182 + 5) /
    // 10 = 10920.
    EXPECT_EQ(
        dry.out.substr(0, dry.out.find("offset")),
        "lock: 05:00 (300 seconds, tick word 5460) -> 10:00 (600 seconds, tick word 10920)\n");
    TestRun p;
    p.writeSample(storedPassword, "Dry.com");
    dry = runConfWith({"set", "--dry-run", (p.dir / "Dry.com").string(), "password"},
                      "xyzw\n@abcdef\n");
    // The leading @ is not part of the six characters; it goes with a password stored without a
    // carriage return.
    EXPECT_NE(dry.out.find("password: set, 4 characters, ends with a carriage return -> "
                           "set, 6 characters, no carriage return\n"),
              std::string::npos)
        << dry.out;
    EXPECT_EQ(dry.out.find("9E 9D 9C"), std::string::npos) << "no password byte shows";
}

// A run of changed password bytes is counted in words that agree with the count.
TEST(ConfDryRun, CountsAPasswordsChangedBytes) {
    // Against the stored xyzw, xyzv differs in its fourth character, at 10 + 3 = 13, and xyvv in
    // its third and fourth, at 12 and 13.
    const std::pair<const char*, std::string> cases[] = {
        {"xyzv\n", "offset 13: 1 byte of the password, not shown\n"},
        {"xyvv\n", "offset 12-13: 2 bytes of the password, not shown\n"},
    };
    for (const auto& [typed, told] : cases) {
        TestRun t;
        t.writeSample(storedPassword, "Dry.com");
        std::string file = (t.dir / "Dry.com").string();
        auto dry =
            runConfWith({"set", "--dry-run", file, "password"}, std::string("xyzw\n") + typed);
        // The whole output is compared: there is no line for the password setting, since its old
        // and new descriptions, four characters and a carriage return, would read the same.
        EXPECT_EQ(dry.out, told + "dry run: nothing written to " + file + "\n");
    }
}

// A refusal, an unusable file and a usage error end as they end `set`: the same message and
// exit code, nothing on standard output, the file untouched.
TEST(ConfDryRun, RefusesAsSetDoes) {
    struct Case {
        std::function<void(Bytes&)> patch;
        std::vector<std::string> args;
        std::string input;
    };
    // In turn: a lock below the minimum, a corner given while the pop-up is turned off, a wrong
    // current password, a file too short for the block, and an unknown setting.
    const Case cases[] = {
        {{}, {"lock=00:03"}, ""},
        {{}, {"popup=n", "popup-pos=05:05"}, ""},
        {storedPassword, {"password"}, "abcd\nnewpass\n"},
        {[](Bytes& b) { b.resize(60); }, {"lock=10:00"}, ""},
        {{}, {"nosuch=1"}, ""},
    };
    for (const Case& c : cases) {
        TestRun t;
        Bytes before = t.writeSample(c.patch, "Dry.com");
        // Both commands use the same file, as its path can be part of the message and the two
        // error texts must be equal.
        std::vector<std::string> tail = {(t.dir / "Dry.com").string()};
        tail.insert(tail.end(), c.args.begin(), c.args.end());
        std::vector<std::string> dryArgs = {"set", "--dry-run"};
        std::vector<std::string> realArgs = {"set"};
        dryArgs.insert(dryArgs.end(), tail.begin(), tail.end());
        realArgs.insert(realArgs.end(), tail.begin(), tail.end());
        auto dry = runConfWith(dryArgs, c.input);
        // Checked before the real command runs, so that a change can only come from the dry run.
        EXPECT_EQ(t.fileBytes("Dry.com"), before) << c.args.front();
        auto real = runConfWith(realArgs, c.input);
        // Equal codes would also hold if both commands succeeded, so failure is required
        // separately.
        EXPECT_NE(dry.code, 0) << c.args.front();
        EXPECT_EQ(dry.code, real.code) << c.args.front();
        EXPECT_EQ(dry.err, real.err) << c.args.front();
        EXPECT_EQ(dry.out, "") << c.args.front();
    }
}

}  // namespace
}  // namespace sx
