#include "support/AnswerKeys.h"

#include <algorithm>

#include "questions/QuestionTable.h"

namespace sx::test {

std::string answerKeys(const Modes& modes, std::initializer_list<NamedAnswer> named,
                       std::initializer_list<QuestionId> notAsked) {
    std::string keys = "\r";
    for (QuestionId id : questionOrder(modes)) {
        if (std::find(notAsked.begin(), notAsked.end(), id) != notAsked.end()) {
            continue;
        }
        auto answer = std::find_if(named.begin(), named.end(),
                                   [id](const NamedAnswer& a) { return a.first == id; });
        keys += (answer != named.end() ? answer->second : "") + "\r";
    }
    return keys;
}

}  // namespace sx::test
