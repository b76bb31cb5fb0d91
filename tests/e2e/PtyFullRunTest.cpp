// A whole "-all" run typed into the program in a pseudo-terminal, question by question, on the
// answers that the DOS program and the web page are compared on.
#include <algorithm>

#include "PtyTest.h"
#include "questions/QuestionTable.h"
#include "screen/HelpPage.h"
#include "screen/ScreenLayout.h"
#include "support/AnswerKeys.h"

namespace sx::test {
namespace {

// How the prompt row starts when the question is asked; the password's first prompt is its
// dialogue's own.
std::string promptOf(QuestionId id) {
    return id == QuestionId::password ? "  NEW Keyboard unlock password?"
                                      : withNames(questionRow(id).prompt);
}

TEST_F(PtyTest, ACompleteRunWithAllAsksEveryQuestionAndWritesTheChanges) {
    writeSample();
    std::vector<char> before = fileBytes();
    RunOptions options;
    options.args = {"-all"};
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen(options.args, "")));
    run->type("\r");
    const Modes all{.all = true};
    const std::vector<NamedAnswer> answers = allRunAnswers();
    for (QuestionId id : questionOrder(all)) {
        std::string prompt = promptOf(id);
        ASSERT_TRUE(run->waitUntil([&] { return rowStartsWith(*run, layout::promptRow, prompt); }))
            << prompt << run->screen().dump();
        auto answer = std::find_if(answers.begin(), answers.end(),
                                   [id](const NamedAnswer& a) { return a.first == id; });
        run->type((answer != answers.end() ? answer->second : "") + "\r");
    }
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    std::vector<char> written;
    EXPECT_TRUE(showsSameScreen(
        *run, inMemoryScreen(options.args, answerKeys(all, answers), false, &written)));
    EXPECT_EQ(ending->exitCode(), 2);
    // The same bytes as the same run in memory, which changed the file.
    EXPECT_EQ(fileBytes(), written);
    EXPECT_NE(written, before);
}

}  // namespace
}  // namespace sx::test
