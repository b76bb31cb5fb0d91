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

std::string everySettingChangedKeys() {
    using Q = QuestionId;
    return answerKeys({.all = true}, {{Q::lockTimeout, "10:00"},
                                      {Q::password, "abcd\rabcd"},
                                      {Q::warnTime, "09:30"},
                                      {Q::warnBeep, "6"},
                                      {Q::popup, "y"},
                                      {Q::popupPos, "07:20"},
                                      {Q::blankTime, "02:00"},
                                      {Q::alertBeep, "0"},
                                      {Q::hotkey, "rc"},
                                      {Q::idleTime, "3"},
                                      {Q::multiplex, "d0"},
                                      {Q::clock, "h"}});
}

}  // namespace sx::test
