#pragma once

// Where every element of the screen stands (1-based rows and columns).
namespace sx::layout {
inline constexpr int titleRow = 1;
inline constexpr int titleNameColumn = 6;      // the utility's name and version date
inline constexpr int titleProductColumn = 42;  // what it configures
inline constexpr int bannerRow = 2;
inline constexpr int summaryTopRow = 4;
inline constexpr int summaryWrapRow = 12;
inline constexpr int summaryColumn1 = 1;
inline constexpr int summaryColumn2 = 41;
inline constexpr int summaryLines = 2 * (summaryWrapRow - summaryTopRow);  // both halves
inline constexpr int summaryValueEnd = 39;  // a value ends in this column of its half
inline constexpr int helpTopRow = 15;
inline constexpr int helpRows = 7;
inline constexpr int helpBarColumn = 6;
inline constexpr int helpTextColumn = helpBarColumn + 1;
// Rows 17-19 hold the scroll marks, left of the bar.
inline constexpr int helpUpMarkRow = helpTopRow + 2;
inline constexpr int helpMoreRow = helpTopRow + 3;
inline constexpr int helpDownMarkRow = helpTopRow + 4;
inline constexpr int helpArrowColumn = 3;
inline constexpr int helpMoreColumn = 2;
inline constexpr int promptRow = helpTopRow - 2;
inline constexpr int fileQuestionRow = promptRow - 1;
inline constexpr int separatorRow = helpTopRow - 1;
inline constexpr int inputColumn = 65;
// A question's default text ends here, then ")", two blanks and the arrow before the input.
inline constexpr int defaultEndColumn = inputColumn - 5;
inline constexpr int passwordInputColumn = inputColumn - 2;
inline constexpr int passwordArrowColumn = passwordInputColumn - 1;
inline constexpr int passwordPromptEnd = 78;  // a password prompt's blanks end here
inline constexpr int fileNameColumn = 11;
inline constexpr int errorRow = 23;
inline constexpr int errorColumn = 3;
inline constexpr int fatalReportRow = errorRow - 1;  // a failed file operation's report
inline constexpr int keyPromptRow = errorRow + 1;    // the key awaited after it
inline constexpr int endLineRow = errorRow;          // the last line of a finished run
inline constexpr int readingRow = helpTopRow + 2;
inline constexpr int mismatchRow = helpTopRow + 1;
inline constexpr int closingRow = helpTopRow;
inline constexpr int closingColumn = 3;
inline constexpr int readingColumn = 7;
inline constexpr int summaryFileNameWidth = 27;  // the file's name in the summary panel
}  // namespace sx::layout
