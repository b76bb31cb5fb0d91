#include "questions/Questions.h"

#include "questions/PasswordQuestion.h"
#include "questions/QuestionOrder.h"
#include "questions/QuestionTable.h"
#include "questions/RunContext.h"

namespace sx {

void askQuestions(RunContext& run) {
    for (QuestionId id : questionOrder(run.modes)) {
        if (!askedAtItsTurn(id, run.settings)) {
            continue;
        }
        if (id == QuestionId::password) {
            askPassword(run);
        } else {
            askQuestion(run, questionParams(id));
        }
    }
}

}  // namespace sx
