/*
 * Asks single questions on an in-memory console and checks what the user sees as well as what the
 * settings then hold. Screen ties it together: it loads the sample file's settings into a run
 * context, and its ask methods feed queued keys through ScreenAnswers to the driver. Tests queue
 * the keys first and then ask, since a question that finds no more keys ends as exhausted, which
 * is also how a half-finished prompt is held still for inspection. Prompts appear in row 13,
 * messages in row 23 and the summary from row 4.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/Cp437.h"
#include "platform/MemoryKeyboard.h"
#include "platform/RecordedTones.h"
#include "platform/terminal/PosixFileSystem.h"
#include "questions/QuestionDriver.h"
#include "questions/QuestionTable.h"
#include "questions/ScreenAnswers.h"
#include "run/RunContext.h"
#include "settingsfile/SampleFile.h"
#include "settingsfile/SettingsReader.h"
#include "support/MemoryTargetFile.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

const std::string arrow(1, cp437::arrowRight);

// Brings text to exactly width characters, which also cuts off one that is longer.
std::string padded(std::string text, std::size_t width, char with = ' ') {
    text.resize(width, with);
    return text;
}

// One question at a time on the in-memory console, with the sample file's factory settings.
struct Screen {
    // Members are initialised in the order of their declaration, so the console, keys, tones and
    // files must stay above run, which is built from them, and typed must stay below run.
    explicit Screen(Modes modes = {}) : run{Platform{console, keys, tones, files}, modes} {
        // The sample is needed just while it is decoded; the tests work on the settings left in
        // run and may alter them before asking.
        test::MemoryTargetFile sample(sampleFileBytes());
        FileStatus status;
        EXPECT_EQ(decodeSettings(sample, false, run.settings, status), ReadResult::ok);
    }

    Asked ask(QuestionId id) { return askQuestion(questionRow(id), run.settings, typed); }
    // The qualifier is needed: inside the struct the plain name would find this method and not the
    // driver's function.
    Asked askPassword() { return sx::askPassword(run.modes, run.settings, typed); }
    // Runs a question on the keys typed so far, which end in the middle of it.
    void askUntilKeysRunOut(QuestionId id) { EXPECT_EQ(ask(id), Asked::exhausted); }
    // Covers the prompt row with X, so that a test can tell cells the prompt blanked from cells it
    // never touched.
    void fillPromptRow() {
        console.moveTo(13, 1);
        console.print(std::string(80, 'X'));
    }
    std::string cells(int row, int from, int to) const {
        return test::cellsText(console, row, from, to);
    }
    // The message area is 78 columns wide, so expected messages are padded to 78, and that also
    // proves no rest of a longer message remains.
    std::string errorLine() const { return cells(23, 3, 80); }
    // The value of the summary line on row 4, column 1 (it ends in column 39).
    std::string firstSummaryValue(std::size_t length) const {
        // Counts back from the right edge: a length of 5 reads columns 35 to 39.
        return cells(4, 39 - static_cast<int>(length) + 1, 39);
    }

    Console console;
    MemoryKeyboard keys;
    RecordedTones tones;
    PosixFileSystem files;
    RunContext run;
    // Works on the console, editor, pane and summary that belong to run, so what it shows can be
    // read back from console.
    ScreenAnswers typed{run.console, run.editor, run.pane, run.summary, run.modes.master};
};

// The prompt row after Enter, over a row of X: the prompt, "(" at the tab column, the default,
// ")", the arrow and the blanks that clear the field.
TEST(QuestionScreen, PromptLinesShowTheDefaultAtTheTabColumn) {
    // The two strings are the same row twice, once as characters and once as one colour letter per
    // cell; the bars at both ends are not part of the screen.
    struct Case {
        QuestionId id;
        std::string_view row;
        std::string_view colours;
    };
    // clang-format off
    const Case cases[] = {
        {QuestionId::lockTimeout,
         "|  Time to elapse before locking keyboard?             (05:00)  ►          XXXXXX|",
         ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppdddddppppippppppppp......:"},
        {QuestionId::warnTime,
         "|  Time to elapse before sounding timeout warning?     (04:45)  ►                |",
         ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppdddddppppippppppppppppppp:"},
        {QuestionId::blankTime,
         "|  Time to elapse before blanking screen?              (00:00)  ►          XXXXXX|",
         ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppdddddppppippppppppp......:"},
        {QuestionId::warnBeep,
         "|     Duration of timeout warning beep (ticks)?           (04)  ►          XXXXXX|",
         ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppddppppippppppppp......:"},
        {QuestionId::popup,
         "|  Should the 'Keyboard Locked' window appear?           (Yes)  ►          XXXXXX|",
         ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppppdddppppippppppppp......:"},
        {QuestionId::popupPos,
         "|  Row:Col on screen for pop up window?                (05:11)  ►          XXXXXX|",
         ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppdddddppppippppppppp......:"},
        {QuestionId::alertBeep,
         "|  Duration of lockout advisory beep (ticks)?             (04)  ►          XXXXXX|",
         ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppddppppippppppppp......:"},
        {QuestionId::idleTime,
         "|  Maximum password entry keystroke idle time (seconds)?   (5)  ►          XXXXXX|",
         ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppdppppippppppppp......:"},
        {QuestionId::multiplex,
         "|  Sentinex's multiplex interrupt number?                 (CC)  ►          XXXXXX|",
         ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppddppppippppppppp......:"},
        {QuestionId::clock,
         "|  Sentinex's system clock interrupt?                   (soft)  ►          XXXXXX|",
         ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppddddppppippppppppp......:"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Screen screen;
        // The arrow stands in column 64 and ten blanks follow it, so the X in columns 75 to 80
        // must survive. The warning time is the exception here: its row is blank to the end.
        screen.fillPromptRow();
        screen.keys.type("\r");
        screen.ask(c.id);
        EXPECT_TRUE(test::showsRows(screen.console, 13, {c.row, c.colours}));
    }
}

// The default text ends in column 60, whatever its length; the answer typed stays in the field.
TEST(QuestionScreen, HotkeyDefaultEndsInColumnSixty) {
    // The masks run from four keys down to none: 10 shows as AL, 15 as ACLR, 2 as L, and 0 leaves
    // the parentheses empty.
    struct Case {
        int mask;
        std::initializer_list<std::string_view> rows;
    };
    const Case cases[] = {
        {10,
         {"|  HotKey attention key combination?                      (AL)  ►la        XXXXXX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppddppppiiippppppp......:"}},
        {15,
         {"|  HotKey attention key combination?                    (ACLR)  ►la        XXXXXX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppddddppppiiippppppp......:"}},
        {2,
         {"|  HotKey attention key combination?                       (L)  ►la        XXXXXX|",
          ":pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppdppppiiippppppp......:"}},
        {0,
         {"|  HotKey attention key combination?                        ()  ►la        XXXXXX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiiippppppp......:"}},
    };
    for (const auto& c : cases) {
        Screen screen;
        screen.fillPromptRow();
        screen.run.settings.hotkeyMask.value = static_cast<std::uint8_t>(c.mask);
        screen.keys.type("la\r");
        screen.ask(QuestionId::hotkey);
        EXPECT_TRUE(test::showsRows(screen.console, 13, c.rows)) << c.mask;
        // The summary shows the answer in its settled order, AL, while the prompt row keeps "la"
        // as it was typed. The mask stored before has no part in it.
        EXPECT_EQ(screen.firstSummaryValue(2), "AL") << c.mask;
    }
}

TEST(QuestionScreen, ARefusedAnswerLeavesItsMessageWhileTheStoredValueIsAskedAgain) {
    Screen screen;
    screen.keys.type("60:00\r");
    // The refusal asks the question again, and with no keys left that second round ends as
    // exhausted, leaving the message and the new prompt on the screen.
    screen.askUntilKeysRunOut(QuestionId::lockTimeout);
    EXPECT_EQ(screen.errorLine(), padded("Error:  Minutes must be between 00 and 59.", 78));
    EXPECT_EQ(screen.console.cell(23, 3), (Cell{'E', 12, 0}));
    // The default offered again is the stored 05:00, not the refused 60:00, followed by the arrow
    // and the cursor's shaded cell.
    EXPECT_EQ(screen.cells(13, 55, 65), "(05:00)  \x10\xB1");
    EXPECT_EQ(screen.run.settings.lockTimeout.value, 300);
    EXPECT_FALSE(screen.run.settings.lockTimeout.changed);
    // A refused answer is not listed, so the first summary row is still blank.
    EXPECT_EQ(screen.cells(4, 1, 80), std::string(80, ' '));
}

TEST(QuestionScreen, TheNextAnswerWipesTheMessageAndTheAcceptedOneIsListed) {
    Screen screen;
    // 00:05 is refused, which puts up a message; 10:00 is then accepted in the same call and must
    // leave the message area blank.
    screen.keys.type("00:05\r").type("10:00\r");
    screen.ask(QuestionId::lockTimeout);
    EXPECT_EQ(screen.errorLine(), std::string(78, ' '));
    EXPECT_EQ(screen.run.settings.lockTimeout.value, 600);
    EXPECT_TRUE(screen.run.settings.lockTimeout.changed);
    EXPECT_TRUE(test::showsRows(
        screen.console, 4,
        {"|  Keyboard Timeout Value··········10:00                                         |"}));
}

TEST(QuestionScreen, TheStoredValueTypedAgainCountsAsAChange) {
    Screen screen;
    screen.keys.type("05:00\r");
    screen.ask(QuestionId::lockTimeout);
    // Typing the value differs from keeping it with Enter, which leaves the flag unset. The flag
    // matters beyond this question, because a changed lock time-out brings a new warning time with
    // it.
    EXPECT_TRUE(screen.run.settings.lockTimeout.changed);
    EXPECT_EQ(screen.run.settings.lockTimeout.value, 300);
}

TEST(QuestionScreen, EmptyAnswersKeepOrValidateTheDefault) {
    // One empty answer and what should come of it. Enter may keep the stored value unseen, as the
    // lock time-out and the pop-up do, or send the default through the same checks as a typed
    // answer, which then either marks it as changed or refuses it.
    struct Case {
        const char* name;
        QuestionId id;
        // Plain function pointers, so the lambdas given here must not capture anything.
        void (*prepare)(SettingsBlock&);
        const char* summary;  // nullptr: refused with the message
        const char* message;
        bool (*changed)(const SettingsBlock&);
        bool expectChanged;
    };
    auto lockFlag = [](const SettingsBlock& s) { return s.lockTimeout.changed; };
    auto warnFlag = [](const SettingsBlock& s) { return s.warnTime.changed; };
    auto multiplexFlag = [](const SettingsBlock& s) { return s.multiplex.changed; };
    auto hotkeyFlag = [](const SettingsBlock& s) { return s.hotkeyMask.changed; };
    auto popupFlag = [](const SettingsBlock& s) { return s.popup.changed; };
    auto nothing = [](SettingsBlock&) {};
    const Case cases[] = {
        {"lock time-out keeps", QuestionId::lockTimeout, nothing, "05:00", "", lockFlag, false},
        {"warning kept while the lock time-out is unchanged, even above it", QuestionId::warnTime,
         [](SettingsBlock& s) {
             // Assigning to value leaves the changed flag alone. With the lock time-out unchanged,
             // Enter keeps 45 although it lies above 30.
             s.lockTimeout.value = 30;
             s.warnTime.value = 45;
         },
         "00:45", "", warnFlag, false},
        {"warning above a changed lock time-out is refused", QuestionId::warnTime,
         [](SettingsBlock& s) {
             // change() sets the flag along with the value, and that makes the warning question
             // check its default: with 30 the limit is 00:29, so 45 is refused and the 15 of the
             // next case passes.
             s.lockTimeout.change(30);
             s.warnTime.value = 45;
         },
         nullptr, "Error:  Time must be 00:00 (to disable) or between 00:05 and 00:29.", warnFlag,
         false},
        {"warning below a changed lock time-out is written again", QuestionId::warnTime,
         [](SettingsBlock& s) {
             s.lockTimeout.change(30);
             s.warnTime.value = 15;
         },
         "00:15", "", warnFlag, true},
        {"multiplex CA is validated and written again", QuestionId::multiplex,
         [](SettingsBlock& s) { s.multiplex.value = 0xCA; }, "CA", "", multiplexFlag, true},
        {"multiplex 0 is refused", QuestionId::multiplex,
         [](SettingsBlock& s) { s.multiplex.value = 0; }, nullptr,
         "Error:  Illegal characters specified for interrupt.  Data must be hexadecmal.",
         multiplexFlag, false},
        {"hotkey AL is validated and written again", QuestionId::hotkey, nothing, "AL", "",
         hotkeyFlag, true},
        {"hotkey L is refused", QuestionId::hotkey,
         [](SettingsBlock& s) { s.hotkeyMask.value = 2; }, nullptr,
         "Error:  Must specify between 2 and 4 'LRshift/ctrl/alt' keys.", hotkeyFlag, false},
        {"pop-up kept off", QuestionId::popup, [](SettingsBlock& s) { s.popup.value = 0; }, " No",
         "", popupFlag, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        c.prepare(screen.run.settings);
        // Refers to the live settings, while the tuple below copies the values. Comparing the two
        // after the question shows that an empty answer alters no value, whatever happens to the
        // flag.
        const SettingsBlock& now = screen.run.settings;
        const auto before = std::tuple(now.warnTime.value, now.multiplex.value, now.popup.value);
        if (c.summary != nullptr) {
            screen.keys.type("\r");
            screen.ask(c.id);
            EXPECT_EQ(screen.firstSummaryValue(std::string(c.summary).size()), c.summary);
        } else {
            // The first Enter is refused and the question returns with the same default, so the
            // second is refused too and the message is still there when the keys run out.
            screen.keys.type("\r\r");
            screen.askUntilKeysRunOut(c.id);
            EXPECT_EQ(screen.errorLine(), padded(c.message, 78));
        }
        EXPECT_EQ(c.changed(screen.run.settings), c.expectChanged);
        EXPECT_EQ(std::tuple(now.warnTime.value, now.multiplex.value, now.popup.value), before);
    }
}

// The summary shows the answer as the question understood it: "yx" becomes "yes" by its first
// letter and "rl" is put in the order LR. Other answers stay as typed, such as "4" without a
// leading zero and "0503" without a colon.
TEST(QuestionScreen, NormalisedAnswersAreWhatTheSummaryShows) {
    struct Case {
        QuestionId id;
        const char* typed;
        const char* summary;
    };
    const Case cases[] = {
        {QuestionId::popup, "N", "no"},         {QuestionId::popup, "yx", "yes"},
        {QuestionId::clock, "Hard", "hard"},    {QuestionId::hotkey, "rl", "LR"},
        {QuestionId::multiplex, "cc", "cc"},    {QuestionId::warnBeep, "4", "4"},
        {QuestionId::popupPos, "0503", "0503"},
    };
    for (const auto& c : cases) {
        Screen screen;
        screen.keys.type(std::string(c.typed) + "\r");
        screen.ask(c.id);
        // One cell more than the value is read, and it must be a filler dot. Without it "04" would
        // pass for "4".
        EXPECT_EQ(screen.firstSummaryValue(std::string(c.summary).size() + 1),
                  std::string(1, cp437::middleDot) + c.summary)
            << c.typed;
    }
}

// The abort message that follows is the driver's (see the whole-run tests).
TEST(QuestionScreen, AnAnswerBeginningWithBangAbandons) {
    // The second answer would be a time but for the bang, so what follows the bang does not count.
    for (const char* typed : {"!", "!09:05"}) {
        Screen screen;
        screen.keys.type(std::string(typed) + "\r");
        EXPECT_EQ(screen.ask(QuestionId::lockTimeout), Asked::abandoned) << typed;
        EXPECT_FALSE(screen.run.settings.lockTimeout.changed);
        EXPECT_EQ(screen.cells(4, 1, 80), std::string(80, ' ')) << "nothing listed";
    }
}

// Over a row of X: the prompt, the arrow in column 62, the masked field from column 63 and
// blanks through column 78.
TEST(PasswordScreen, PromptsAreSeventyEightColumnsAndTheAnswerIsMasked) {
    // The keys stop in the middle of an answer, which keeps the prompt and the masked characters
    // on the screen. The stored password picks the prompt: with one, the old password is asked for
    // first, and without one the new. A complete "wxyz" leads on to the retyping, whose wording is
    // the same in both modes.
    struct Case {
        // In the braces the first flag is all and the second master, so {false, true} is a master
        // run.
        Modes modes;
        const char* stored;
        const char* typed;
        std::initializer_list<std::string_view> rows;
    };
    const Case cases[] = {
        {{},
         "",
         "abcd",
         {"|  NEW Keyboard unlock password?  Min: 4 chars, Max: 14 chars ►∙∙∙∙▒           XX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiiiiippppppppppp..:",
          "                                                                    ^"}},
        {{false, true},
         "",
         "abcd",
         {"|  NEW Keyboard master password?  Min: 4 chars, Max: 14 chars ►∙∙∙∙▒           XX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiiiiippppppppppp..:",
          "                                                                    ^"}},
        {{},
         "abcd\r",
         "x",
         {"|  1st: Enter OLD unlock password? (c/r to keep OLD)          ►∙▒              XX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiipppppppppppppp..:",
          "                                                                 ^"}},
        {{false, true},
         "abcd\r",
         "x",
         {"|  1st: Enter OLD master password? (c/r to keep OLD)          ►∙▒              XX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiipppppppppppppp..:",
          "                                                                 ^"}},
        {{},
         "",
         "wxyz\rwx",
         {"|     And now re-type NEW keyboard password for verification  ►∙∙▒             XX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiiippppppppppppp..:",
          "                                                                  ^"}},
        {{false, true},
         "",
         "wxyz\rwx",
         {"|     And now re-type NEW keyboard password for verification  ►∙∙▒             XX|",
          ":ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppiiippppppppppppp..:",
          "                                                                  ^"}},
    };
    for (const auto& c : cases) {
        Screen screen(c.modes);
        screen.run.settings.password.value = SecretText(c.stored);
        screen.fillPromptRow();
        screen.keys.type(c.typed);
        // Exhausted shows that the dialogue was still waiting for the rest of the answer.
        EXPECT_EQ(screen.askPassword(), Asked::exhausted);
        EXPECT_TRUE(test::showsRows(screen.console, 13, c.rows)) << c.typed;
    }
}

TEST(PasswordScreen, SummaryShowsSquaresOrTheBypass) {
    struct Case {
        Modes modes;
        const char* stored;
        const char* typed;
        std::string_view summary;  // row 4
        // A password kept with Enter counts as changed, as a new one does; a bypass with no
        // password stored does not.
        bool changed;
    };
    constexpr std::string_view squares =
        "|  Unlock Password········■■■■■■■■■■■■■■                                         |";
    constexpr std::string_view bypassed =
        "|  Unlock Password········(p/w bypassed)                                         |";
    // Fourteen characters and the carriage return fill the fifteen bytes a password can take. In
    // the third case "ab" is below the minimum of four and is refused before "$" bypasses the
    // password.
    const Case cases[] = {
        {{}, "abcdefghijklmn\r", "\r", squares, true},
        {{}, "", "abcd\rabcd\r", squares, true},
        {{true, false}, "", "ab\r$\r", bypassed, false},
        {{true, true}, "", "$\r", bypassed, false},
    };
    for (const auto& c : cases) {
        Screen screen(c.modes);
        screen.run.settings.password.value = SecretText(c.stored);
        screen.keys.type(c.typed);
        EXPECT_EQ(screen.askPassword(), Asked::settled);
        EXPECT_TRUE(test::showsRows(screen.console, 4, {c.summary})) << c.typed;
        EXPECT_EQ(screen.run.settings.password.changed, c.changed) << c.typed;
        // Also covers the refused "ab", whose message must be gone once the next answer is
        // accepted.
        EXPECT_EQ(screen.errorLine(), std::string(78, ' ')) << c.typed;
    }
}

TEST(PasswordScreen, BangAbandonsAtEveryPrompt) {
    // The three key strings reach the prompts for the old password, the new one and its retyping
    // in turn.
    for (const char* typed : {"!\r", "secret\r!x\r", "secret\rbetter\r!\r"}) {
        Screen screen;
        screen.run.settings.password.value = SecretText("secret\r");
        screen.keys.type(typed);
        EXPECT_EQ(screen.askPassword(), Asked::abandoned) << typed;
        // Holds at the retyping too: "better" was typed once but never confirmed, so it does not
        // count as a change.
        EXPECT_FALSE(screen.run.settings.password.changed) << typed;
    }
}

}  // namespace
}  // namespace sx
