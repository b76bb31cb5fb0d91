/*
 * Walks the mode's question order once and hands the first result other than settled straight
 * back, so the questions after it are not asked.
 */
#include "questions/Questions.h"

#include "questions/PasswordQuestion.h"
#include "questions/QuestionCycle.h"
#include "questions/QuestionOrder.h"
#include "questions/QuestionTable.h"
#include "questions/RunContext.h"

namespace sx {

Asked askQuestions(RunContext& run) {
    for (QuestionId id : questionOrder(run.modes)) {
        // Tested as each turn comes, against the settings as they stand then.
        if (!askedAtItsTurn(id, run.settings)) {
            continue;
        }
        Asked asked =
            id == QuestionId::password ? askPassword(run) : askQuestion(run, questionRow(id));
        if (asked != Asked::settled) {
            return asked;
        }
    }
    return Asked::settled;
}

}  // namespace sx
