/*
 * Checks sxconf's `set` command against the setup dialogue and against a file system that fails on
 * request. The tests that work on files start from a sample in a TestRun's folder, pass arguments
 * and standard input through runConfWith or runConfOn, then look at the exit code, the error text
 * and the file's bytes. The first test takes the dialogue's own result as the expected one, so it
 * needs no table of expected bytes. A refused answer ends with 1 and leaves the file alone, while
 * a failing write, flush or close ends with 255. The last test calls answerPassword directly and
 * scans the stack afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "conf/ConfRun.h"
#include "questions/QuestionTable.h"
#include "settingsfile/SampleFile.h"
#include "support/AnswerKeys.h"
#include "support/FaultyFiles.h"
#include "support/StackScan.h"

namespace sx {
namespace {

using Q = QuestionId;
using test::answerKeys;
using test::Bytes;
using test::Faults;
using test::FaultyFileSystem;
using test::runConfOn;
using test::runConfWith;
using test::storePassword;
using test::TestRun;

// The same answers given to the dialogue (as keys) and to `set` (as arguments and input).
struct SameAnswers {
    const char* what;
    // Applied to both copies of the sample, so that the dialogue and `set` start from the same
    // bytes.
    std::function<void(Bytes&)> patch;
    // Command tail of the dialogue's run. `set` asks all questions by default, so an empty tail
    // here has to be matched by --normal in args.
    const char* tail;
    std::string keys;
    // These go after the file's name, so an option such as --normal is also tried in that place.
    std::vector<std::string> args;
    // Password lines end with a newline where the dialogue takes a carriage return. A new password
    // stands here once, although the dialogue has it typed twice.
    std::string input;
    bool changes = true;  // whether the file's bytes change at all
};

constexpr Modes all{.all = true};
// Stands for a run without -all, which asks the lock time-out and the password but not the warning
// time.
constexpr Modes normal{};

// set's arguments for the answers: NAME=VALUE each, the password named alone (its lines come
// from standard input).
std::vector<std::string> settingArguments(const std::vector<test::NamedAnswer>& answers) {
    std::vector<std::string> args;
    for (const auto& [id, answer] : answers) {
        std::string name(questionRow(id).settingName);
        // {lockTimeout, "10:00"} becomes lock=10:00, while {password, "abcd"} becomes plain
        // `password`. The password's answer is dropped here, so the caller has to supply it as
        // input too; without it `set` stops with "no answer on standard input".
        args.push_back(id == Q::password ? name : name + "=" + answer);
    }
    return args;
}

void noPatch(Bytes&) {}
// Stored in lower case with a closing carriage return. The cases prove it with XYZW as well as
// xyzw, because the case of typed letters does not matter.
void storedPassword(Bytes& b) {
    storePassword(b, 10, "xyzw\r");
}
// A password whose unused positions hold other bytes than blanks, which a rewrite replaces.
void oddlyPaddedPassword(Bytes& b) {
    storePassword(b, 10, "pass\r");
    // This one byte is what lets "stored password kept, named with an empty line" expect a changed
    // file: no setting gets a new value there, yet rewriting the kept password puts the blank
    // back.
    b[20] = 0;
}

// Both programs get the same answers on equal files, and the resulting files must match byte for
// byte. A change to one side's checks, derived values or padding therefore shows up here unless
// the other side follows.
TEST(ConfSet, WritesTheBytesTheDialogueWrites) {
    // A question without an entry in answerKeys is answered with Enter, and the last list names
    // questions that are not asked at all: the warning's beep after warn 00:00, the pop-up
    // position after popup "Nah". The arguments of "answers in other forms" are out of the
    // dialogue's order on purpose, since the order in which settings are named must not matter. In
    // the UTF-8 case "yéé" is five bytes but three characters, matching the three bytes typed in
    // the dialogue's code page.
    const SameAnswers cases[] = {
        {"Enter everywhere",
         noPatch,
         "-all",
         answerKeys(all, {{Q::password, "$"}}),
         {"clock="},
         "",
         false},
        {"new lock time-out, warning checked against it",
         noPatch,
         "-all",
         answerKeys(all, {{Q::lockTimeout, "10:00"}, {Q::password, "$"}}),
         {"lock=10:00"},
         ""},
        {"every setting", noPatch, "-all", test::everySettingChangedKeys(),
         settingArguments(test::everySettingChangedAnswers()), "abcd\n"},
        {"answers in other forms",
         noPatch,
         "-all",
         answerKeys(all,
                    {{Q::lockTimeout, "00:30"},
                     {Q::password, "@Secret99\r@Secret99"},
                     {Q::warnTime, "00x20"},
                     {Q::warnBeep, "4"},
                     {Q::popup, "Nah"},
                     {Q::blankTime, "02:00"},
                     {Q::alertBeep, "18"},
                     {Q::hotkey, "LRCA"},
                     {Q::idleTime, "9"},
                     {Q::multiplex, "Cc"},
                     {Q::clock, "Soft"}},
                    {Q::popupPos}),
         {"password", "clock=Soft", "multiplex=Cc", "hotkey=LRCA", "alert-beep=18", "blank=02:00",
          "popup=Nah", "warn-beep=4", "warn=00x20", "lock=00:30", "idle=9"},
         "@Secret99\n"},
        {"warning off skips its beep",
         noPatch,
         "-all",
         answerKeys(all, {{Q::password, "$"}, {Q::warnTime, "00:00"}}, {Q::warnBeep}),
         {"warn=00:00"},
         ""},
        {"stored password kept by Enter",
         oddlyPaddedPassword,
         "-all",
         answerKeys(all, {{Q::idleTime, "7"}}),
         {"idle=7"},
         ""},
        {"stored password kept, named with an empty line",
         oddlyPaddedPassword,
         "-all",
         answerKeys(all),
         {"password"},
         "\n"},
        {"no password, bypassed with $",
         noPatch,
         "-all",
         answerKeys(all, {{Q::password, "$"}}),
         {"password"},
         "$\n",
         false},
        {"a value in UTF-8 counts its characters as typed",
         noPatch,
         "-all",
         answerKeys(all, {{Q::password, "$"}, {Q::popup, "y\x82\x82"}}),
         {"popup=y\xc3\xa9\xc3\xa9"},
         "",
         false},
        {"normal run: derived warning",
         storedPassword,
         "",
         answerKeys(normal, {{Q::lockTimeout, "00:30"}}),
         {"--normal", "lock=00:30"},
         ""},
        {"normal run: new password",
         storedPassword,
         "",
         answerKeys(normal, {{Q::password, "XYZW\rnewpass\rnewpass"}}),
         {"--normal", "password"},
         "XYZW\nnewpass\n"},
        {"normal run: both, no password stored",
         noPatch,
         "",
         answerKeys(normal,
                    {{Q::lockTimeout, "00:06"}, {Q::password, "@abcdefghijklmn\r@abcdefghijklmn"}}),
         {"--normal", "lock=00:06", "password"},
         "@abcdefghijklmn\r\n"},
    };
    for (const auto& c : cases) {
        TestRun t;
        t.writeSample(c.patch);
        // The second copy is the one `set` works on; its bytes are kept to tell later whether
        // anything changed.
        Bytes before = t.writeSample(c.patch, "Set.com");
        t.keys.type(c.keys);
        // The dialogue ends with 2 on success. Without a finished run there is nothing to compare
        // with, so a failure here ends the whole test, later cases included.
        ASSERT_EQ(t.run(c.tail), 2) << c.what;
        std::vector<std::string> args = {"set", (t.dir / "Set.com").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto set = runConfWith(args, c.input);
        // Success is 0 for `set`, unlike the dialogue's 2.
        EXPECT_EQ(set.code, 0) << c.what << ": " << set.err;
        EXPECT_EQ(set.err, "") << c.what;
        EXPECT_EQ(t.fileBytes("Set.com"), t.fileBytes()) << c.what;
        // Equal files alone would also result if neither program wrote anything, so each case
        // states whether a change is due. `clock=` means Enter and must leave the bytes as they
        // were.
        EXPECT_EQ(t.fileBytes("Set.com") != before, c.changes) << c.what;
    }
}

// A normal run asks no warning time: a new lock time-out brings its own along, with set as
// with --dry-run.
TEST(ConfSet, ANewLockTimeOutOfANormalRunBringsItsWarningTime) {
    TestRun t;
    t.writeSample(storedPassword, "Set.com");
    std::string file = (t.dir / "Set.com").string();
    // Only the lock time-out is named, yet the report must list the warning as well. The tick
    // words follow from 18.2 ticks a second: 285 seconds give 5187, 20 seconds give 364.
    auto dry = runConfWith({"set", "--dry-run", "--normal", file, "lock=00:30"});
    EXPECT_NE(dry.out.find("warn: 04:45 (285 seconds, tick word 5187) -> "
                           "00:20 (20 seconds, tick word 364)\n"),
              std::string::npos)
        << dry.out;
    // The same command without --dry-run, to show that the value reported above is the one that
    // reaches the file.
    auto set = runConfWith({"set", "--normal", file, "lock=00:30"});
    ASSERT_EQ(set.code, 0) << set.err;
    Bytes after = t.fileBytes("Set.com");
    // The warning time is kept as four digits without the colon, so 00:20 reads "0020".
    EXPECT_EQ(std::string(after.begin() + 72, after.begin() + 76), "0020");
    // The tick word is stored low byte first: 364 is 108 in byte 34 and 1 in byte 35, as 108 + 1 *
    // 256.
    EXPECT_EQ(after[34] | after[35] << 8, 364);
}

TEST(ConfSet, ARefusedValueShowsItsQuestionsMessageAndWritesNothing) {
    struct Case {
        std::function<void(Bytes&)> patch;
        std::vector<std::string> args;
        std::string input;
        // Without the "sxconf: " in front and the newline at the end, which the loop adds.
        std::string message;
    };
    // A question that is not named is still answered with Enter and can be refused. With
    // lock=00:30 the stored warning of 04:45 lies past the new limit of 00:29, so `warn` is
    // reported though the user never mentioned it; clearing byte 46 does the same to `multiplex`.
    // Length is counted in characters: the full-width "１０:００" has five and fits the field, so it
    // fails on its characters, while "10:000" has six and fails on length.
    const Case cases[] = {
        {noPatch, {"lock=00:03"}, "", "lock=00:03: Error:  Time must be between 00:06 and 59:59."},
        {noPatch,
         {"lock=9:05"},
         "",
         "lock=9:05: Error: a. Illegal characters specified for time.  Format (nn:nn)."},
        {noPatch,
         {"lock=00:30", "hotkey=lr"},
         "",
         "warn (Enter, not named): Error:  Time must be 00:00 (to disable) or between 00:05 and "
         "00:29."},
        {noPatch,
         {"warn-beep=17"},
         "",
         "warn-beep=17: Error:  Time must be between 1 and 16 ticks."},
        {noPatch, {"popup=x"}, "", "popup=x: Error:  Illegal response.  Must be Y)es or N)o."},
        {noPatch,
         {"popup-pos=22:01"},
         "",
         "popup-pos=22:01: Error:  Row must be 01-21, Col must be 01-57."},
        {noPatch,
         {"blank=00:03"},
         "",
         "blank=00:03: Error:  Time must be 00:00 (to disable) or between 00:06 and 59:59"},
        {noPatch,
         {"alert-beep=19"},
         "",
         "alert-beep=19: Error:  Time must be 0 (to disable) or between 1 and 18 ticks."},
        {noPatch,
         {"hotkey=L"},
         "",
         "hotkey=L: Error:  Must specify between 2 and 4 'LRshift/ctrl/alt' keys."},
        {noPatch,
         {"hotkey=ala"},
         "",
         "hotkey=ala: Error:  Each 'LRshift/ctrl/alt' key may be specified only once."},
        {noPatch, {"idle=0"}, "", "idle=0: Error:  Time must be between 1 and 9 seconds."},
        {noPatch,
         {"multiplex=bf"},
         "",
         "multiplex=bf: Error:  Illegal characters specified for interrupt.  Data must be "
         "hexadecmal."},
        {noPatch, {"clock=x"}, "", "clock=x: Error:  Illegal response.  Must be S)oft or H)ard."},
        {[](Bytes& b) { b[46] = 0; },
         {"clock=h"},
         "",
         "multiplex (Enter, not named): Error:  Illegal characters specified for interrupt.  Data "
         "must be hexadecmal."},
        {noPatch, {"lock=10:000"}, "", "lock=10:000: longer than the 5 characters its field takes"},
        {noPatch, {"idle=10"}, "", "idle=10: longer than the 1 character its field takes"},
        {noPatch,
         {"lock=１０:００"},
         "",
         "lock=１０:００: Error: a. Illegal characters specified for time.  Format (nn:nn)."},
        {noPatch, {"idle=!"}, "", "idle=!: \"!\" would abandon the run"},
        {noPatch,
         {"warn=00:00", "warn-beep=4"},
         "",
         "warn-beep=4: not asked while the timeout warning is off (warn 00:00)"},
        {noPatch,
         {"popup=n", "popup-pos=05:05"},
         "",
         "popup-pos=05:05: not asked when the pop-up window is switched off (popup=no)"},
        {storedPassword,
         {"password"},
         "abcd\nnewpass\n",
         "password: Error:  Old password incorrect.  Must know OLD password to change."},
        {noPatch,
         {"password"},
         "abc\n",
         "password: Error:  Password length bad.  Must be between 4 and 14 characters."},
        {noPatch, {"password"}, "a.cd\n", "password: Error:  Illegal characters in password."},
        {storedPassword,
         {"password"},
         "xyzw\nxyzw\n",
         "password: Error:  New password must be different from old."},
        {noPatch,
         {"--normal", "password"},
         "$\n",
         "password: Error:  Password length bad.  Must be between 4 and 14 characters."},
        {noPatch, {"password"}, "", "password: no answer on standard input"},
        {noPatch, {"password"}, "!\n", "password: abandoned with \"!\"; nothing is written"},
    };
    for (const auto& c : cases) {
        TestRun t;
        Bytes before = t.writeSample(c.patch);
        std::vector<std::string> args = {"set", (t.dir / "Sentinex.com").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto set = runConfWith(args, c.input);
        EXPECT_EQ(set.code, 1) << c.message;
        // The whole error output is compared, so a second message or a stray line fails the case
        // too.
        EXPECT_EQ(set.err, "sxconf: " + c.message + "\n");
        // Holds even when an acceptable value came before the refused one, as lock=00:30 or
        // popup=n do above: answers are all checked before anything is written.
        EXPECT_EQ(t.fileBytes(), before) << c.message;
    }
}

TEST(ConfSet, AFailingWriteOrFlushEndsWith255AndSaysWhetherTheFileWasRestored) {
    struct Case {
        const char* name;
        // The first number is how many writes fail, the second how many bytes a failing write
        // still puts in the file, the third how many flushes fail. With two failing writes, the
        // one that should put the old bytes back fails as well.
        Faults faults;
        const char* cause;  // as the faulty file words it
        // Whether the old bytes could be put back, which decides the ending of the expected
        // message.
        bool unchanged;
    };
    const Case cases[] = {
        {"write fails, nothing written", {1, 0, 0}, "Disk full", true},
        {"write fails, part written", {1, 3, 0}, "Disk full", true},
        {"flush fails", {0, 0, 1}, "Device I/O error", true},
        {"the restore fails too", {2, 3, 0}, "Disk full", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun t;
        Bytes before = t.writeSample();
        std::string file = (t.dir / "Sentinex.com").string();
        FaultyFileSystem faulty(t.files);
        faulty.faults = c.faults;
        auto set = runConfOn(faulty, {"set", file, "lock=10:00", "password"}, "abcd\n");
        EXPECT_EQ(set.code, 255);
        // No setting may be reported as changed when the write did not succeed.
        EXPECT_EQ(set.out, "");
        EXPECT_EQ(set.err,
                  "sxconf: " + file + ": " + c.cause + " while writing" +
                      (c.unchanged ? ", file restored unchanged" : ", file may be partly changed") +
                      "\n");
        Bytes after = t.fileBytes();
        // Settings are overwritten in place, so even a half-done write must not alter the file's
        // length.
        EXPECT_EQ(after.size(), before.size());
        // After a failed restore the content is left open, in line with the "may be partly
        // changed" of the message.
        if (c.unchanged) {
            EXPECT_EQ(after, before);
        }
    }
}

// The message names the file once, at its start, even when the name is also a word of it.
TEST(ConfSet, AFailedWriteNamesTheFileOnceAtTheStart) {
    TestRun t;
    // The file is called "writing" because the error text has that word too, in "Disk full while
    // writing". Code that takes the name out of the text by searching for it would damage the
    // message.
    t.writeSample({}, "writing");
    FaultyFileSystem faulty(t.files);
    faulty.faults = {1, 0, 0};
    auto previous = std::filesystem::current_path();
    // Lets the file be given by its bare name. The working directory belongs to the whole process,
    // so it is put back right after the run, before the checks.
    std::filesystem::current_path(t.dir);
    auto set = runConfOn(faulty, {"set", "writing", "lock=10:00"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(set.code, 255);
    EXPECT_EQ(set.err, "sxconf: writing: Disk full while writing, file restored unchanged\n");
}

// After the write and the flush: a failing close, and a file that another program put in the
// place of the one being written.
TEST(ConfSet, WhatHappensAfterTheWriteIsAFailureThatSaysWhereTheSettingsWent) {
    struct Case {
        const char* name;
        std::vector<std::string> args;  // after "set"; FILE for the file's name
        bool closeFails;
        bool replaced;
        std::string message;  // FILE for the file's name
        bool lockChanged;     // in the file at the name
    };
    // In the second case `lock=` keeps the stored value, so there is nothing to write and the
    // message must not claim that settings were written. In the third the write itself succeeds,
    // but into a file that no longer has the name.
    const Case cases[] = {
        {"close fails",
         {"FILE", "lock=10:00"},
         true,
         false,
         "Settings written and flushed, but closing FILE failed: Device I/O error",
         true},
        {"close fails, nothing written",
         {"--normal", "FILE", "lock="},
         true,
         false,
         "Device I/O error while closing",
         false},
        {"replaced before the write",
         {"FILE", "lock=10:00"},
         false,
         true,
         "File replaced by another program while it was being written, the settings went to "
         "the replaced file",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun t;
        t.writeSample();
        std::string file = (t.dir / "Sentinex.com").string();
        Bytes theirs = sampleFileBytes();
        // One flipped bit is enough to tell the other program's file from the sample.
        theirs[0] ^= 1;
        FaultyFileSystem faulty(t.files);
        faulty.mishaps.failingCloses = c.closeFails ? 1 : 0;
        if (c.replaced) {
            // Runs just before the write, when `set` already has the file open. The lambda refers
            // to `file` and `theirs`, which are declared before `faulty` and so outlive it.
            faulty.mishaps.beforeWrite = [&] {
                // The temporary stream is destroyed at the end of this statement, which flushes
                // and closes the new file before it is renamed.
                std::ofstream(file + ".new", std::ios::binary)
                    .write(reinterpret_cast<const char*>(theirs.data()),
                           static_cast<std::streamsize>(theirs.size()));
                // The name now leads to the new file, while the handle `set` holds still leads to
                // the old one.
                std::filesystem::rename(file + ".new", file);
            };
        }
        std::vector<std::string> args = {"set"};
        for (const std::string& arg : c.args) {
            args.push_back(arg == "FILE" ? file : arg);
        }
        auto set = runConfOn(faulty, args);
        EXPECT_EQ(set.code, 255);
        std::string message = c.message;
        if (std::size_t at = message.find("FILE"); at != std::string::npos) {
            message.replace(at, 4, file);
        }
        EXPECT_EQ(set.err, "sxconf: " + file + ": " + message + "\n");
        Bytes after = t.fileBytes();
        EXPECT_EQ(after[68] == '0' && after[69] == '6', c.lockChanged);
        if (c.replaced) {
            // The other program's file must come through untouched, with no settings mixed into
            // it.
            EXPECT_EQ(after, theirs);
        }
    }
}

}  // namespace
}  // namespace sx

namespace sx {
namespace {

// The password lines read from standard input and the dialogue they answer leave no copy of a
// password on the stack they ran on, scanned as soon as they return (the input stream and the
// settings block, which keeps the accepted password, are the test's).
TEST(ConfSet, PasswordLinesLeaveNoStretchOfAPasswordOnTheStack) {
    const std::string typed = "ZQ9;XJ-W[K";
    // The form in which the password is stored. Both spellings are searched for, since either
    // could be left behind by reading or by comparing.
    const std::string folded = "zq9;xj-w[k";
    // In the third case the stored password is the folded one with its carriage return, and the
    // typed spelling proves it before "other123" replaces it.
    const struct {
        const char* name;
        std::string stored;
        std::string input;
    } cases[] = {
        {"a new password", "", typed + "\n"},
        {"a new password without its Enter", "", "@" + typed + "\r\n"},
        {"the stored one proven, then changed", folded + "\r", typed + "\nother123\n"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        StreamPasswordLines lines(in);
        SettingsBlock settings;
        settings.password.value = SecretText(c.stored);
        // answerPassword returns nullopt when it accepts the answers. Starting from a text makes
        // sure that the nullopt expected below comes from a call that really ran.
        std::optional<std::string> refused = std::string("not run");
        std::vector<std::string> found = test::leftOnStack(
            [&] { refused = answerPassword(lines, {.all = true}, settings); }, {typed, folded});
        EXPECT_EQ(refused, std::nullopt) << c.name;
        EXPECT_EQ(found, std::vector<std::string>()) << c.name;
    }
}

}  // namespace
}  // namespace sx
