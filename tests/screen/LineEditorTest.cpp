/*
 * Drives LineEditor with keys queued in memory and checks the text it returns, the console cells,
 * the cursor and the tones played. Keys are queued first, then one of the fixture's two read
 * helpers places the cursor, selects the input colour and runs the field until Enter, an interrupt
 * or the end of the queue. Console, keys, tones and help pane last for a whole test, so a later
 * field in the same test meets what an earlier one left on the screen. Tones pile up too, and
 * tests that count them again clear them first. Columns count from 1 to 80, and the expected rows
 * write those 80 cells between two bars.
 */
#include "screen/LineEditor.h"

#include <gtest/gtest.h>

#include "platform/MemoryKeyboard.h"
#include "platform/RecordedTones.h"
#include "questions/QuestionTable.h"
#include "screen/ColourScheme.h"
#include "screen/ScreenLayout.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

using test::rowText;

constexpr int fieldRow = layout::promptRow;
constexpr char glyph = '\xB1';
const Tone high{1000, 1};
const Tone low{500, 1};
const Tone limit{100, 1};

// One refused key sounds two tones, high then low, so three refusals are expected as six tones in
// that alternating order.
std::vector<Tone> errorBeeps(int count) {
    std::vector<Tone> tones;
    for (int i = 0; i < count; ++i) {
        tones.push_back(high);
        tones.push_back(low);
    }
    return tones;
}

class LineEditorTest : public ::testing::Test {
protected:
    // Reads a field on the prompt row the way the questions do.
    std::string read(int column, int maxLength, bool masked = false) {
        // The editor is given no position of its own, so the field starts wherever the cursor
        // stands when readLine is called.
        console.moveTo(fieldRow, column);
        use(console, colours::input);
        std::optional<SecretText> line = editor.readLine(maxLength, masked);
        EXPECT_TRUE(line.has_value()) << "the keys ran out";
        // EXPECT_TRUE does not stop the function, so a missing line must still be turned into an
        // empty string here. The text is copied because `line` ends with this call.
        return line ? std::string(line->view()) : std::string();
    }
    // Runs a field on the keys typed so far, without Enter, and leaves it as it stands.
    void readUntilKeysRunOut(int column, int maxLength, bool masked = false) {
        console.moveTo(fieldRow, column);
        use(console, colours::input);
        // readLine yields no value when the queue empties before Enter. That leaves the glyph and
        // cursor as they are while typing, which a finished field would no longer show.
        EXPECT_FALSE(editor.readLine(maxLength, masked).has_value());
    }

    // Members are built in this order: the pane needs the console, and the editor needs the four
    // members above it.
    Console console;
    MemoryKeyboard keys;
    RecordedTones tones;
    HelpPane pane{console};
    LineEditor editor{console, keys, tones, pane};
};

TEST_F(LineEditorTest, EnterOnAnEmptyFieldErasesTheGlyph) {
    keys.type("\r");
    EXPECT_EQ(read(65, 5), "");
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                                                |"}));
    // The glyph stood at 65 and its blank was printed over it, which leaves the cursor one column
    // further on, at 66.
    EXPECT_EQ(console.cursor(), (Position{fieldRow, 66}));
    EXPECT_TRUE(tones.tones.empty());
}

TEST_F(LineEditorTest, TypedTextStaysOnTheScreenInTheInputColour) {
    // Tab is kept as an ordinary character: it takes one cell, shown as the CP437 picture for code
    // 9, and comes back in the text unchanged.
    keys.type("Ab\tC\r");
    EXPECT_EQ(read(65, 5), "Ab\tC");
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                                Ab○C            |"}));
    EXPECT_EQ(console.cell(fieldRow, 68), (Cell{'C', 15, 0}));
    // Four characters fill columns 65 to 68, the blank over the glyph takes 69, and the cursor
    // ends at 70.
    EXPECT_EQ(console.cursor(), (Position{fieldRow, 70}));
}

// Typed "abc..." up to `keysTyped` letters; `kept` of them stay in the field.
struct LimitCase {
    const char* what;
    int column;
    int maxLength;
    bool masked;
    int keysTyped;
    int kept;
    int errorBeeps;
    std::string_view row;  // the prompt row as the keys leave it
};

const LimitCase limitCases[] = {
    {"length limit", 65, 5, false, 6, 5, 1,
     "|                                                                abcde▒          |"},
    {"each refused key beeps once", 65, 5, false, 8, 5, 3,
     "|                                                                abcde▒          |"},
    {"right edge, no limit", 65, 0, false, 15, 14, 1,
     "|                                                                abcdefghijklmn▒ |"},
    {"limit and edge together beep once", 65, 14, false, 15, 14, 1,
     "|                                                                abcdefghijklmn▒ |"},
    {"file-name field", 11, 0, false, 69, 68, 1,
     "|          abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnop▒ |"},
    {"password field", 63, 15, true, 16, 15, 1,
     "|                                                              ∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙▒  |"},
};

TEST_F(LineEditorTest, FieldStopsAtItsLimitOrBeforeColumnEighty) {
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(c.what);
        // The cases share one console and one tone list, so both are emptied to keep an earlier
        // case out of this one's row and beep count.
        console.clear();
        tones.tones.clear();
        std::string typed;
        for (int i = 0; i < c.keysTyped; ++i) {
            // The letters start over after z, so the 68th kept letter of the file-name case is p
            // (67 % 26 = 15).
            typed += static_cast<char>('a' + i % 26);
        }
        keys.type(typed);
        readUntilKeysRunOut(c.column, c.maxLength, c.masked);
        auto kept = static_cast<std::size_t>(c.kept);
        EXPECT_TRUE(test::showsRows(console, fieldRow, {c.row}));
        // The glyph follows the kept text and the cursor follows the glyph: five letters from
        // column 65 put the glyph at 70 and the cursor at 71.
        EXPECT_EQ(console.cursor(), (Position{fieldRow, c.column + c.kept + 1}));
        EXPECT_EQ(tones.tones, errorBeeps(c.errorBeeps));

        // The first run gave no text back, so the field is read again with just the letters that
        // fit, now ended by Enter.
        keys.type(typed.substr(0, kept) + "\r");
        EXPECT_EQ(read(c.column, c.maxLength, c.masked), typed.substr(0, kept));
    }
}

TEST_F(LineEditorTest, MaskedFieldReturnsTheRealCharactersButKeepsNoTypedBytes) {
    keys.type("Secret1\r");
    EXPECT_EQ(read(63, 15, true), "Secret1");
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                              ∙∙∙∙∙∙∙           |"}));
    // A masked field leaves typedBytes empty, although the returned text holds the real
    // characters.
    EXPECT_EQ(editor.typedBytes(), "");

    keys.type("plain\r");
    // A new field does not clear its row. "plain" covers columns 63 to 67 and the erased glyph 68,
    // so the seventh dot of the password before it is still there at 69.
    EXPECT_EQ(read(63, 15), "plain");
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                              plain ∙           |"}));
}

TEST_F(LineEditorTest, BackspaceDropsTheLastCharacterOrBeepsOnAnEmptyField) {
    keys.type("\b");
    readUntilKeysRunOut(65, 5);
    EXPECT_EQ(tones.tones, errorBeeps(1));
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                                ▒               |"}));

    // Dropping a character that exists is silent, so the beep of the empty field is removed before
    // the next check.
    tones.tones.clear();
    keys.type("abc\b");
    readUntilKeysRunOut(65, 5);
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                                ab▒             |"}));
    // After the c is dropped, the glyph moves back to column 67 and the old glyph at 68 is
    // blanked. The cursor then stands on 68, behind the new glyph.
    EXPECT_EQ(console.cursor(), (Position{fieldRow, 68}));
    EXPECT_TRUE(tones.tones.empty());

    keys.type("ab\bX\r");
    EXPECT_EQ(read(65, 5), "aX");
}

// Esc blanks widestMark + 2 columns: the longest text the field held and the glyph behind it.
TEST_F(LineEditorTest, EscBlanksWhatTheFieldHeldAndNothingMore) {
    struct Case {
        const char* keys;
        std::string_view row;  // the prompt row, over a row of X from column 65 on
    };
    const Case cases[] = {
        {"abcde\b\b\x1b",
         "|                                                                ▒     XXXXXXXXXX|"},
        {"\x1b",
         "|                                                                ▒ XXXXXXXXXXXXXX|"},
        {"ab\x1b",
         "|                                                                ▒  XXXXXXXXXXXXX|"},
    };
    // Sixteen marks fill columns 65 to 80, so each column that Esc or the typing touched shows up
    // as a missing X. In the first case five letters and the glyph had reached column 70; the two
    // backspaces do not shrink that, and the marks begin again at 71.
    const std::string marks(16, 'X');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        console.moveTo(fieldRow, 65);
        console.print(marks);
        keys.type(c.keys);
        readUntilKeysRunOut(65, 5);
        EXPECT_TRUE(test::showsRows(console, fieldRow, {c.row}));
        EXPECT_EQ(console.cursor(), (Position{fieldRow, 66}));
        EXPECT_TRUE(tones.tones.empty());
    }
    // Esc empties the text but does not end the field: the same read goes on and returns only what
    // was typed after it.
    keys.type("abc\x1bxy\r");
    EXPECT_EQ(read(65, 5), "xy");
}

// A long file name read earlier does not widen the Esc of the next field.
TEST_F(LineEditorTest, EscForgetsEarlierFields) {
    keys.type(std::string(60, 'f') + "\r");
    read(layout::fileNameColumn, 0);
    // Sixty blanks starting at column 65 would run past column 80, so the row below is compared as
    // well.
    const std::string nextRow = rowText(console, fieldRow + 1);
    keys.type("ab\x1b\r");
    EXPECT_EQ(read(65, 5), "");
    // The second field reached column 67 with its glyph, so Esc clears 65 to 67 and the last three
    // letters of the long name, at 68 to 70, remain.
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|          ffffffffffffffffffffffffffffffffffffffffffffffffffffff   fff          |"}));
    EXPECT_EQ(rowText(console, fieldRow + 1), nextRow);
}

TEST_F(LineEditorTest, ArrowsScrollTheHelpPaneAndTypingGoesOn) {
    pane.showHelp(questionRow(QuestionId::fileName).help);
    keys.type("ab").up().down().type("c").down().down().down().press(Key::extended(75)).type("d\r");
    EXPECT_EQ(read(65, 5), "abcd");
    EXPECT_EQ(pane.firstLine(), 4);
    EXPECT_EQ(tones.tones, (std::vector<Tone>{limit, limit}));  // first Up, last Down
    EXPECT_TRUE(test::showsRows(
        console, fieldRow,
        {"|                                                                abcd            |"}));
    EXPECT_EQ(console.cell(fieldRow, 68), (Cell{'d', 15, 0}));
    EXPECT_EQ(console.cursor(), (Position{fieldRow, 70}));
    EXPECT_TRUE(test::showsRows(
        console, 15,
        {"|     │default value shown in parentheses; the defaults are generally safe.      |"}));
}

// A pane redraw between keys leaves the pane's colours selected (at the bottom of page 1 the
// green "more" is drawn last); every later print of the field is bright white on black again.
TEST_F(LineEditorTest, PrintsAfterAPaneRedrawAreInTheInputColour) {
    pane.showHelp(questionRow(QuestionId::fileName).help);
    const Cell blank{' ', 15, 0};
    // Where char is signed, glyph is -79; the cast gives the character code 177 that the cell is
    // compared with.
    const Cell cursorGlyph{static_cast<std::uint8_t>(glyph), 15, 0};

    // Each of the three runs scrolls to the bottom just before the key under test, so the pane's
    // colours are the last ones selected when the field prints. Backspace, Esc and Enter are tried
    // in turn, as each prints in its own way.
    keys.type("ab").down().down().down().type("\b");
    readUntilKeysRunOut(65, 5);
    EXPECT_EQ(console.cell(fieldRow, 66), cursorGlyph);
    // A blank in the wrong colours would pass a comparison of row texts, so the whole cell is
    // compared.
    EXPECT_EQ(console.cell(fieldRow, 67), blank);

    keys.type("a").up().down().type("\x1b");
    readUntilKeysRunOut(65, 5);
    EXPECT_EQ(console.cell(fieldRow, 65), cursorGlyph);
    EXPECT_EQ(console.cell(fieldRow, 66), blank);

    keys.up().down().type("\r");
    read(65, 5);
    EXPECT_EQ(console.cell(fieldRow, 65), blank);
    EXPECT_EQ(pane.firstLine(), 4);
}

TEST_F(LineEditorTest, ShortPagesRefuseBothArrows) {
    for (QuestionId page : {QuestionId::warnBeep, QuestionId::lockTimeout, QuestionId::multiplex}) {
        tones.tones.clear();
        pane.showHelp(questionRow(page).help);
        // These pages fit the pane, so Up and Down each sound the limit tone and the first line
        // stays 1.
        keys.up().down().type("\r");
        read(65, 5);
        EXPECT_EQ(tones.tones, (std::vector<Tone>{limit, limit}));
        EXPECT_EQ(pane.firstLine(), 1);
    }
}

TEST_F(LineEditorTest, InterruptAbandonsTheFieldAtOnce) {
    keys.type("ab").press(Key::interrupt()).type("cd\r");
    // An interrupted field still returns a value, the text "!", and the typed "ab" is dropped from
    // the result.
    EXPECT_EQ(read(65, 5), "!");
    // The c, the d and the Enter remain queued, which shows that nothing was read after the
    // interrupt.
    EXPECT_EQ(keys.pending(), 3u);
    // The field ends as after Enter: the text stays, the glyph is gone.
    EXPECT_EQ(test::cellsText(console, 13, 65, 67), "ab ");
}

// The returned text holds the CP437 codes; typedBytes the bytes as typed, per character.
TEST_F(LineEditorTest, TypedBytesFollowBackspaceAndEsc) {
    const Key umlaut = Key::character(0x84, "\xC3\xA4");
    // The umlaut is one character but two typed bytes. Backspace removes the b from both forms,
    // leaving two codes in the text and three bytes in typedBytes.
    keys.type("a").press(umlaut).type("b\b\r");
    EXPECT_EQ(read(11, 0), "a\x84");
    EXPECT_EQ(editor.typedBytes(), "a\xC3\xA4");

    // Esc must empty the typed bytes along with the text, or the first umlaut would still stand
    // before the second.
    keys.press(umlaut).type("x\x1b").press(umlaut).type("\r");
    EXPECT_EQ(read(11, 0), "\x84");
    EXPECT_EQ(editor.typedBytes(), "\xC3\xA4");
}

}  // namespace
}  // namespace sx
