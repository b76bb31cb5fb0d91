// The manual pages (sxconf(1), sxsetup(1) and the DOS program's SXSETUP.TXT) list the settings
// as the question table has them: a setting added to the table and missing from a page, or
// listed out of turn, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "questions/QuestionTable.h"
#include "support/ManualPage.h"

namespace sx {
namespace {

using test::itemHeads;
using test::manualPageLines;

TEST(SettingsDocs, SxconfSettingsSectionNamesEverySettingInTableOrderNamedAloneLast) {
    std::vector<std::string> expected;
    std::vector<std::string> alone;
    for (const QuestionRow& row : questionRows()) {
        if (row.settingName.empty())
            continue;
        std::string name(row.settingName);
        if (row.valueForm.empty()) {
            alone.push_back(name);
        } else {
            expected.push_back(name + "=");
        }
    }
    expected.insert(expected.end(), alone.begin(), alone.end());
    std::vector<std::string> names;
    for (const std::string& head : itemHeads(manualPageLines("sxconf.1"), ".SH SETTINGS")) {
        std::size_t end = head.find('=');
        names.push_back(end == std::string::npos ? head : head.substr(0, end + 1));
    }
    EXPECT_EQ(names, expected);
}

TEST(SettingsDocs, SxconfShowListsEveryMemberInTheDialoguesOrder) {
    std::string list;
    bool inList = false;
    for (const std::string& line : manualPageLines("sxconf.1")) {
        if (line.rfind(".BR file ", 0) == 0)
            inList = true;
        if (!inList)
            continue;
        list += test::unescapedRoff(line) + " ";
        if (line.back() == '.')
            break;
    }
    std::size_t at = 0;
    for (const QuestionRow& row : questionRows()) {
        if (row.settingName.empty())
            continue;
        std::string word = " " + std::string(row.settingName) + " ";
        std::size_t found = list.find(word, at);
        ASSERT_NE(found, std::string::npos)
            << row.settingName << " missing or out of turn in: " << list;
        at = found + word.size() - 1;
    }
}

// sxconf's help gives a setting that takes one of two words as their first letters, "Y|N".
TEST(SettingsDocs, AChoicesValueFormIsTheFirstLettersOfItsWords) {
    for (const QuestionRow& row : questionRows()) {
        if (row.field == FieldId::none || fieldRow(row.field).form != FieldForm::choice)
            continue;
        const Choice& choice = fieldRow(row.field).choice;
        std::string form;
        for (std::string_view word : choice.words) {
            form += form.empty() ? "" : "|";
            form += static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        }
        EXPECT_EQ(row.valueForm, form) << row.settingName;
    }
}

// The head of a question's item in sxsetup(1): its prompt (the setting's name where it has a
// dialogue of its own) without the indent, the product mark, the unit in parentheses and the
// question mark, with a capital first letter.
std::string promptHead(const QuestionRow& row) {
    std::string text(row.prompt.empty() ? row.settingName : row.prompt);
    text.erase(0, text.find_first_not_of(' '));
    if (text.rfind("\xFE's ", 0) == 0)
        text.erase(0, 4);
    text.erase(std::min(text.find_first_of("(?"), text.size()));
    while (text.back() == ' ')
        text.pop_back();
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

TEST(SettingsDocs, SxsetupAndDosManualsListEveryQuestionOfAnAllRunInOrder) {
    std::vector<std::string> expected;
    for (QuestionId id : questionOrder(Modes{.all = true})) {
        if (id != QuestionId::fileName)
            expected.push_back(promptHead(questionRow(id)));
    }
    for (const char* page : {"sxsetup.1", "sxsetup-dos.1"}) {
        std::vector<std::string> heads;
        for (const std::string& head : itemHeads(manualPageLines(page), "in this order:")) {
            heads.push_back(head);
            if (heads.size() == expected.size())
                break;
        }
        EXPECT_EQ(heads, expected) << page;
    }
}

}  // namespace
}  // namespace sx
