/*
 * Holds the help texts as arrays of string views, one array for a question and one element for a
 * line. Limits, defaults and examples are written out here and do not follow the code, so a
 * changed check or default needs its page changed too. A hex escape takes in all hex digits after
 * it: a marker directly followed by a digit or a letter from a to f needs the literal split at
 * that point.
 */
#pragma once

#include <string_view>

namespace sx::helpPages {

// The help page of each question, as constant CP437 text: CP437 254 ('\xFE') stands for the
// product name and CP437 253 ('\xFD') for the utility name (see withNames).

inline constexpr std::string_view fileName[] = {
    "     Specify the filename of the \xFE.com program file you wish to",
    "update.  Include the drive and directory as well if the file is not in",
    "the current directory.  Pressing Enter alone at any prompt takes the",
    "default value shown in parentheses; the defaults are generally safe.",
    "There is no default for the password.",
    " ",
    "  NOTE:  You can abort \xFD by entering a '!' at any prompt.",
    "         \xFE will not be updated if you abort.",
    " ",
    "     \xFD -all        : Asks more detailed configuration questions.",
};

// The limits match the message of checkLockTimeout. The warning about '9:5' matters because that
// check wants digits at characters 1, 2, 4 and 5, and '9:5' has its colon at character 2.
inline constexpr std::string_view lockTimeout[] = {
    "     Specify the amount of time you wish to elapse before \xFE",
    "seizes the keyboard.  Once this much time has passed without a key",
    "being pressed, the keyboard is locked.  Enter the time as MM:SS",
    "(minutes and seconds) with leading zeroes, e.g. '09:05', not '9:5'.",
    "     The minimum value is '00:06' (six seconds), and the maximum",
    "value is '59:59' (59 minutes and 59 seconds).",
};

// PasswordDialogue bears this page out: it starts at the NEW step when no password is stored, and
// it lower-cases what is typed before comparing or storing it, which is why case does not matter.
// The length rule, 4 to 14 characters, is told by the dialogue's error message instead.
inline constexpr std::string_view password[] = {
    "  1st: You must enter the OLD password in order to enter a NEW password.",
    "       (The OLD password is not asked if none was ever set up.)",
    "  2nd: Enter the NEW password, which unlocks the keyboard after",
    "       \xFE has locked it.  Legal characters are A-Z, 0-9, the",
    "       characters -=[];, and the space bar.  Not case sensitive.",
    " ",
    "     When you unlock the keyboard after \xFE has locked it, you",
    "first type a period (.), the attention character, and then type the",
    "password.  The period tells \xFE that the password follows.",
    "     If you make a typing error while unlocking, simply start over",
    "again by typing the period, followed by the whole password.",
    "     Do NOT type the period here during setup; enter only the",
    "password itself.  For example, if the password is SECRET, you unlock",
    "the keyboard by typing '.SECRET', but here during setup you enter",
    "only 'SECRET'.",
};

// The advice of fifteen seconds agrees with derivedWarnTime, which takes 15 off a lock time-out of
// 31 seconds or more. The upper limit depends on the lock time-out, so checkWarnTime puts it in
// its message: with 10:00 the latest warning is 09:59.
inline constexpr std::string_view warnTime[] = {
    "     You can have an optional 'timeout warning' tone sound before",
    "\xFE locks the keyboard.  The tone sounds when this much time has",
    "passed since the last key was pressed, so that you can press a key to",
    "restart the timer before the keyboard is locked.  A value of about",
    "fifteen seconds less than the keyboard timeout value is recommended.",
    "     Enter '00:00' to disable the warning tone.  Enter the time as",
    "MM:SS with leading zeroes, e.g. '09:05', not '9:5'.  The minimum",
    "value is '00:05' (five seconds).",
};

// The range is that of checkWarnBeep. Zero is not offered, since '00:00' as the warning time is
// what turns the tone off; 4 ticks are 4/18, or about 0.22 seconds.
inline constexpr std::string_view warnBeep[] = {
    "     Since you opted to enable the timeout warning above, now specify",
    "the length of the warning tone.  The length is given in units of",
    "1/18th of a second, from 1 to 16.  The default value of 4 gives a",
    "tone of about a quarter of a second, which is usually enough to get",
    "your attention.",
};

// checkPopup reads the first character only and takes either case, so 'Y', 'y' and 'yes' all mean
// the same.
inline constexpr std::string_view popup[] = {
    "     You can have an optional 'pop up' window appear when a key is",
    "pressed after \xFE has locked the keyboard.  The small window",
    "tells whoever is at the keyboard that it is locked and that a",
    "password is needed to unlock it.",
    "     The window disappears when the correct password is entered, or",
    "when the maximum idle time between password keystrokes (asked for",
    "later) runs out.  The text under the window is then restored.",
    "     Answer 'Y' for yes or 'N' for no.",
};

// Unlike the warning tone, this one has its own off value: checkAlertBeep accepts 0 and goes up to
// 18 ticks, about one second.
inline constexpr std::string_view alertBeep[] = {
    "     You can have an optional tone sound when a key is pressed *after*",
    "\xFE has locked the keyboard.  This 'lockout advisory' tone warns",
    "whoever touches the keyboard that it is locked and that a password is",
    "needed.  If you have enabled the pop up window, the tone sounds just",
    "as the pop up window opens.",
    "     Specify the length of the advisory tone in units of 1/18th of a",
    "second.  The value must be from 1 to 18; enter '0' if you do not want",
    "the advisory tone at all.",
    "     The default value is 4, which gives a tone of about a quarter of",
    "a second.",
};

// Any order and either case work because checkHotkey upper-cases and sorts the letters, so 'la' is
// kept as 'AL'. The default is written here in that sorted form.
inline constexpr std::string_view hotkey[] = {
    "     \xFE provides a number of 'HotKey' functions to you (three at",
    "present).  You reach a HotKey function by holding down a combination",
    "of the combo-keys that you select here and touching the function's",
    "key, for example 'L' for an instant lock-out of the keyboard.",
    "     Specify any two, three or four of the following combo-keys:",
    "          'L' = Left shift         'R' = Right shift",
    "          'C' = Ctrl               'A' = Alt",
    "The letters may be typed in any order and in upper or lower case.",
    "     The default is 'AL': hold down Alt and Left shift together, then",
    "touch the function's key.",
};

// checkIdleTime wants exactly one digit, so '05' and '10' are refused as well as '0'.
inline constexpr std::string_view idleTime[] = {
    "     While typing in the password to unlock the keyboard, you have x",
    "seconds to press each following key.  Specify x here: the number of",
    "seconds allowed between two keystrokes of the password.",
    "     If you pause longer than this between two keystrokes while",
    "unlocking, \xFE removes the pop up window and discards the",
    "characters you have typed so far, and you must start again from the",
    "beginning.",
    "     Enter the number of seconds as a single digit, from 1 to 9.",
    "For example, '5' allows a pause of up to five seconds.",
};

// C0 to FF is 192 to 255. checkMultiplex enforces it through the first digit, which must be C to
// F, while the second may be any hex digit; the default CC is 12 * 16 + 12 = 204.
inline constexpr std::string_view multiplex[] = {
    "     \xFE makes use of the multiplex interrupt x'2F'.  \xFE",
    "needs a multiplex number of its own on this interrupt, by which it",
    "identifies itself.  Programs like \xFE may use the numbers x'C0'",
    "through x'FF'.  The default number is x'CC'; change it only if other",
    "software on your system already uses x'CC'.",
    "     Specify the number in hexadecimal, as two digits from 'C0' to",
    "'FF', for example 'CC'.",
};

// checkClock turns the two answers into the words 'soft' and 'hard', looking at the first letter
// only and ignoring its case.
inline constexpr std::string_view clock[] = {
    "     In addition to the multiplex interrupt above, \xFE also needs",
    "to hook one of the system clock interrupts.  \xFE can use either",
    "the 'soft' clock interrupt or the 'hard' clock interrupt.",
    "     Virtually all software works with the 'soft' clock interrupt,",
    "and you should use it unless you have a reason not to.",
    "     Some network software displays messages on the 25th line of the",
    "screen that stay there until Ctrl-X is pressed.  If your site uses",
    "such a network, you must use the 'hard' clock interrupt.",
    "     Answer 'S' for the soft clock interrupt or 'H' for the hard",
    "clock interrupt.",
};

// The stated size explains the limits: a window at row 21 ends on row 25 (21 + 5 - 1), and one at
// column 57 ends on column 80 (57 + 24 - 1). In the picture, two literals without a comma between
// them form one line, so a comma added there would break that line in two. The drawing also has to
// avoid the two marker bytes, which stand for names.
inline constexpr std::string_view popupPos[] = {
    "     You can specify where on the screen the pop up window appears by",
    "giving the ROW:COL of its top left corner.  The window is 5 lines deep",
    "and 24 columns wide, including its drop shadow, so the row must be in",
    "the range 1 to 21 and the column in the range 1 to 57.",
    "     Enter the position in the form 'RR:CC' with leading zeroes, for",
    "example '06:02' for row 6, column 2 (not '6:2').",
    "     Press the down arrow key several times to see a picture of the",
    "pop up window at its default position below.",
    " ",
    "      The check mark (\xFB) indicates        123456789:123456789 1234",
    "the corner whose ROW:COL you would      1 "
    "\xFB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8",
    "specify at this query.  The orginal     2 \xB3 Keyboard is Locked \xB3\xB0\xB0",
    "default is row 5, column 11.  You       3 \xB3 \xF9 Enter Password \xF9 \xB3\xB0\xB0",
    "cannot exceed row 21 even if your       4 "
    "\xD4\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBE\xB0"
    "\xB0",
    "video card has the capability.  This    5   "
    "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0",
    "is because many programs reset the screen to 25 lines when they start,",
    "and a window placed below row 21 would then run off the screen.",
    "     Press Enter alone to keep the position shown in parentheses.",
};

// checkBlankTime shares its tests with checkLockTimeout and differs in taking '00:00' as well,
// which turns blanking off; '00:03' is refused by both.
inline constexpr std::string_view blankTime[] = {
    "     Specify the automatic screen blanking timer here.  If the keyboard",
    "is not used for this amount of time, \xFE blanks the screen.  The",
    "contents of the screen are kept; pressing any key, even the shift or",
    "alt key, restores the screen as it was.",
    "     Enter the time as MM:SS (minutes and seconds) with leading",
    "zeroes, e.g. '09:05', not '9:5'.  The minimum value is '00:06' (six",
    "seconds) and the maximum value is '59:59'.",
    "     Enter '00:00' if you do not want \xFE to blank the screen",
    "at all.",
};

}  // namespace sx::helpPages
