#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "conf/ConfRun.h"
#include "conf/JsonText.h"
#include "settingsfile/SampleFile.h"

namespace sx {
namespace {

using test::Bytes;
using test::runConfWith;
using test::TestRun;

// A sample beside one file of each kind that sxconf must refuse to use.
class UnusableFiles : public ::testing::Test {
protected:
    // Other.com differs from the sample in its version date, 12apr91 in place of 11apr91, and
    // Short.com has 89 bytes, one fewer than a settings block needs. A fatal failure here keeps
    // the test body from running.
    void SetUp() override {
        t.writeSample();
        t.writeSample([](Bytes& b) { b[81] = '1', b[82] = '2'; }, "Other.com");
        t.writeSample([](Bytes& b) { b.resize(89); }, "Short.com");
        // Opening a FIFO for reading normally waits for a writer, so a program that opened it like
        // a plain file could hang here instead of reporting an error.
        ASSERT_EQ(::mkfifo(path("Fifo.com").c_str(), 0600), 0);
    }
    std::string path(const char* name) const { return (t.dir / name).string(); }

    // GoogleTest builds a new fixture object for each test, so the files of one test do not reach
    // the next.
    TestRun t;
};

TEST_F(UnusableFiles, UsageErrorsAndUnusableFilesEndWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string err;  // how standard error begins
    };
    const std::string sample = path("Sentinex.com");
    // Wrong words on the command line come first, then files that cannot be opened as plain files,
    // then "-" for the commands that write, and last files that open but do not fit the command.
    // An expected text may stop anywhere in the message; those that end in a newline pin down the
    // whole first line.
    const Case cases[] = {
        {{}, "sxconf: no command given\nTry 'sxconf --help'"},
        {{"--bogus"}, "sxconf: unknown option '--bogus'\nTry 'sxconf --help'"},
        {{"show", "--bogus", sample}, "sxconf: unknown option '--bogus'"},
        {{"frob", sample}, "sxconf: unknown command 'frob'"},
        {{"show"}, "sxconf: show needs exactly one file"},
        {{"show", sample, sample}, "sxconf: show needs exactly one file"},
        {{"show", "--normal", sample}, "sxconf: option '--normal' is not one of this command's"},
        {{"check", "--dry-run", sample}, "sxconf: option '--dry-run' is not one of"},
        {{"set", "--json", sample, "lock=10:00"}, "sxconf: option '--json' is not one of"},
        {{"set", sample}, "sxconf: set needs a file and at least one NAME=VALUE"},
        {{"set", sample, "speed=1"}, "sxconf: no setting is named 'speed'"},
        {{"set", sample, "lock"}, "sxconf: 'lock' needs a value: lock=VALUE"},
        {{"set", sample, "password=abcd"}, "sxconf: the password is read from standard input"},
        {{"set", sample, "lock=10:00", "lock=11:00"}, "sxconf: lock is named twice"},
        {{"set", "--normal", sample, "hotkey=AL"}, "sxconf: with --normal only lock and password"},
        {{"show", path("Missing.com")},
         "sxconf: " + path("Missing.com") + ": File not found while opening\n"},
        {{"set", path("Missing.com"), "lock=10:00"},
         "sxconf: " + path("Missing.com") + ": File not found while opening\n"},
        {{"show", path("Fifo.com")},
         "sxconf: " + path("Fifo.com") + ": Path/File access error (not a plain file) while"},
        {{"set", path("Fifo.com"), "lock=10:00"}, "sxconf: " + path("Fifo.com") + ": Path/File"},
        {{"check", t.dir.string()},
         "sxconf: " + t.dir.string() + ": Path/File access error (a directory) while opening\n"},
        {{"set", "-", "lock=10:00"},
         "sxconf: set writes a file, not standard input: name a file called - as ./-\n"},
        {{"new", "-"}, "sxconf: new writes a file, not standard input: name a file called"},
        {{"show", path("Other.com")}, "sxconf: " + path("Other.com") + ": version date <12apr91>"},
        {{"set", path("Other.com"), "lock=10:00"}, "sxconf: " + path("Other.com") + ": version"},
        {{"show", path("Short.com")}, "sxconf: " + path("Short.com") + ": too short"},
        {{"new", sample}, "sxconf: " + sample + ": File exists"},
    };
    // The cases share one set of files, so the bytes are taken once before the loop and compared
    // once after it. That covers the refused set commands as well as new on an existing file.
    Bytes before = t.fileBytes();
    for (const auto& c : cases) {
        auto result = runConfWith(c.args);
        EXPECT_EQ(result.code, 2) << c.err;
        // Comparing the cut-off beginning, and not searching for it, also fails when something
        // else is printed in front of the message.
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(result.out, "") << c.err;
    }
    EXPECT_EQ(t.fileBytes(), before);
    // Offset 68 holds the first digit of the lock time. The sample's 05:00 has '0' there, and the
    // refused lock=10:00 would have made it '1'.
    EXPECT_EQ(t.fileBytes("Other.com")[68], '0');
}

// For show and set these two files end with code 2; for check their state is the answer asked for,
// so it ends with 1. The option is tried after the file and before it, and "--" may stand between
// the options and the file.
TEST_F(UnusableFiles, CheckCountsAForeignFileAsAFindingAndOptionsMayStandAnywhere) {
    EXPECT_EQ(runConfWith({"check", path("Other.com")}).code, 1);
    EXPECT_EQ(runConfWith({"check", path("Short.com"), "--json"}).code, 1);
    auto sound = runConfWith({"check", "--json", "--", path("Sentinex.com")});
    EXPECT_EQ(sound.code, 0);
    EXPECT_NE(sound.out.find("\"sound\": true"), std::string::npos) << sound.out;
}

// "-" is standard input for show and check, read to its end: named so in messages and text,
// kept as "-" in JSON, and judged as the same bytes in a file would be.
TEST(ConfStandardInput, ShowAndCheckReadDashAsTheFileItHolds) {
    TestRun t;
    Bytes sample = t.writeSample();
    std::string file = (t.dir / "Sentinex.com").string();
    std::string bytes(sample.begin(), sample.end());
    // The sample followed by filler up to 307200 bytes, to show that a long input is accepted and
    // that bytes past the settings block do not change the verdict.
    Bytes longer = sample;
    longer.resize(300 * 1024, 0xE5);
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int code;
        std::string out;  // how standard output begins
        std::string err;
    };
    // The same fault goes to different streams: 50 bytes are a finding of check on standard output
    // with code 1, while 89 bytes make show fail on standard error with code 2. Empty input is
    // treated as too short as well.
    const Case cases[] = {
        {{"show", "-"},
         bytes,
         0,
         "file             standard input\nversion          11apr91\n",
         ""},
        {{"show", "--json", "-"}, bytes, 0, "{\n  \"format\": 1,\n  \"file\": \"-\",\n", ""},
        {{"check", "-"}, bytes, 0, "standard input: sound\n", ""},
        {{"check", "--", "-"},
         std::string(longer.begin(), longer.end()),
         0,
         "standard input: sound\n",
         ""},
        {{"check", "-"},
         bytes.substr(0, 50),
         1,
         "standard input: file: holds 50 bytes; a settings block needs at least 90\n",
         ""},
        {{"show", "-"},
         bytes.substr(0, 89),
         2,
         "",
         "sxconf: standard input: too short to hold a settings block (at least 90 bytes)\n"},
        {{"show", "-"}, "", 2, "", "sxconf: standard input: too short"},
    };
    for (const Case& c : cases) {
        // Several cases have the same arguments, so the input size is what tells them apart in a
        // failure message.
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + ", " + std::to_string(c.input.size()));
        auto result = runConfWith(c.args, c.input);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
        // An empty expected text matches the beginning of anything, so this line is what makes an
        // unexpected error message fail.
        EXPECT_EQ(result.err.empty(), c.err.empty()) << result.err;
    }
    // Past the file line, show prints what it prints for the file itself.
    auto piped = runConfWith({"show", "-"}, bytes);
    auto named = runConfWith({"show", file});
    // Both outputs are cut at the first newline, because the file line must differ: one names
    // standard input, the other the path.
    EXPECT_EQ(piped.out.substr(piped.out.find('\n')), named.out.substr(named.out.find('\n')));
}

// The lines that the bash completion reads: name, the runs that ask it, a choice's words.
TEST(ConfCommandLine, ListSettingsGivesEachSettingOnALineOfItsOwn) {
    auto listed = runConfWith({"--list-settings"});
    EXPECT_EQ(listed.code, 0);
    EXPECT_EQ(listed.err, "");
    EXPECT_EQ(listed.out.rfind("lock= normal\npassword normal\nwarn= all\n", 0), 0U) << listed.out;
    for (const char* line :
         {"\npopup= all yes no\n", "\nclock= all soft hard\n", "\nidle= all\n"}) {
        EXPECT_NE(listed.out.find(line), std::string::npos) << line << listed.out;
    }
    EXPECT_EQ(runConfWith({"set", "x", "--list-settings"}).out, listed.out);
}

TEST(ConfCommandLine, HelpAndVersionWinAndGoToStandardOutput) {
    for (const auto& args : {std::vector<std::string>{"--help"},
                             {"-h"},
                             {"set", "--help"},
                             {"show", "x", "--help", "--version"}}) {
        auto result = runConfWith(args);
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(result.out.rfind("Usage: sxconf show [--json] FILE\n", 0), 0U) << args[0];
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out.find("\n       sxconf --help | --version | --list-settings\n"),
                  std::string::npos);
        EXPECT_NE(result.out.find("\n  -h, --help   print this help and exit\n"
                                  "  --version    print the version, the copyright and the "
                                  "licence, and exit\n"
                                  "  --           end the options: every later word is a "
                                  "command, FILE or setting\n"),
                  std::string::npos)
            << result.out;
    }
    auto version = runConfWith({"check", "--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "sxconf (SXSetup) " SX_VERSION
                           "\n"
                           "settings block version date 11apr91\n"
                           "Copyright (c) 2026 The SXSetup developers\n"
                           "License Expat (MIT): see the file LICENSE that comes with the source.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(ConfNew, WritesTheSampleAndNeverOverwrites) {
    TestRun t;
    std::string file = (t.dir / "Fresh.com").string();
    EXPECT_EQ(runConfWith({"new", file}).code, 0);
    EXPECT_EQ(t.fileBytes("Fresh.com"), sampleFileBytes());
    // The temporary stream is closed at the end of this statement, so the new content is in the
    // file before the next command looks at it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "mine";
    EXPECT_EQ(runConfWith({"new", file}).code, 2);
    // The exit code alone would not show that the file was left as it was; its four bytes do.
    EXPECT_EQ(t.fileBytes("Fresh.com"), Bytes({'m', 'i', 'n', 'e'}));
}

TEST(JsonText, EscapesWhatJsonCannotHoldAndKeepsUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"tab\there\n", "\"tab\\u0009here\\u000a\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"stray \xe9 byte", "\"stray \\u00e9 byte\""},
        {"cut \xc3", "\"cut \\u00c3\""},
        {"del\x7f", "\"del\\u007f\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(jsonString(text), json);
    }
}

// A name that is not UTF-8 has U+FFFD for each stray byte and its bytes in hexadecimal.
TEST(JsonText, AFileNameThatIsNotUtf8CannotReadAsOneThatIs) {
    struct Case {
        std::string name;
        std::string file;
        std::string fileBytes;  // empty: no such member
    };
    // Under the rule of jsonString a lone E9 would read like a properly encoded é, so file names
    // get U+FFFD, whose UTF-8 form is EF BF BD. ED A0 80 encodes a surrogate, which UTF-8 does not
    // allow, and gives three replacements for its three bytes. A tab is valid UTF-8: it is only
    // escaped and brings no fileBytes.
    const Case cases[] = {
        {"lat\xc3\xa9.com", "\"lat\xc3\xa9.com\"", ""},
        {"lat\xe9.com", "\"lat\xef\xbf\xbd.com\"", "\"6c6174e92e636f6d\""},
        {"\xc3\xa9\xc3", "\"\xc3\xa9\xef\xbf\xbd\"", "\"c3a9c3\""},
        {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"", "\"eda080\""},
        {"tab\t", "\"tab\\u0009\"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonFileName(c.name), c.file);
        JsonMembers members;
        appendFileBytes(members, c.name);
        if (c.fileBytes.empty()) {
            EXPECT_TRUE(members.empty()) << c.file;
        } else {
            // ASSERT, because the lines below index the first member, which must exist.
            ASSERT_EQ(members.size(), 1U) << c.file;
            EXPECT_EQ(members[0].first, "fileBytes");
            EXPECT_EQ(members[0].second, c.fileBytes);
        }
    }
}

}  // namespace
}  // namespace sx
