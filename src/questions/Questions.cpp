#include "questions/Questions.h"

#include "questions/PasswordQuestion.h"
#include "questions/QuestionTable.h"
#include "run/RunContext.h"

namespace sx {
namespace {

void ask(RunContext& run, QuestionId id) {
    askQuestion(run, questionParams(id));
}

// The questions of "-all" after the password; two of them depend on earlier answers.
void askDetailedQuestions(RunContext& run) {
    ask(run, QuestionId::warnTime);
    if (run.settings.warnTimeSecs != 0) {
        ask(run, QuestionId::warnBeep);
    }
    ask(run, QuestionId::popup);
    if (run.settings.popupAnswer != "no") {
        ask(run, QuestionId::popupPos);
    }
    ask(run, QuestionId::blankTime);
    ask(run, QuestionId::alertBeep);
    ask(run, QuestionId::hotkey);
    ask(run, QuestionId::idleTime);
    ask(run, QuestionId::multiplex);
    ask(run, QuestionId::clock);
}

}  // namespace

void askQuestions(RunContext& run) {
    if (run.modes.master) {
        askPassword(run);
        return;
    }
    ask(run, QuestionId::lockTimeout);
    askPassword(run);
    if (run.modes.detailed) {
        askDetailedQuestions(run);
    }
}

}  // namespace sx
