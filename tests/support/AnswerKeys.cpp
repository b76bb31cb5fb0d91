#include "support/AnswerKeys.h"

#include <algorithm>

#include "questions/QuestionTable.h"

namespace sx::test {

namespace {

const NamedAnswer* answerTo(QuestionId id, const std::vector<NamedAnswer>& named) {
    auto answer = std::find_if(named.begin(), named.end(),
                               [id](const NamedAnswer& a) { return a.first == id; });
    return answer != named.end() ? &*answer : nullptr;
}

}  // namespace

std::string answerKeys(const Modes& modes, const std::vector<NamedAnswer>& named,
                       const std::vector<QuestionId>& notAsked) {
    std::string keys = "\r";
    for (QuestionId id : questionOrder(modes)) {
        if (std::find(notAsked.begin(), notAsked.end(), id) != notAsked.end()) {
            continue;
        }
        const NamedAnswer* answer = answerTo(id, named);
        keys += (answer != nullptr ? answer->second : "") + "\r";
    }
    return keys;
}

std::vector<QuestionId> unnamed(const Modes& modes, const std::vector<NamedAnswer>& named) {
    std::vector<QuestionId> ids;
    for (QuestionId id : questionOrder(modes)) {
        if (answerTo(id, named) == nullptr) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<NamedAnswer> everySettingChangedAnswers() {
    using Q = QuestionId;
    return {{Q::lockTimeout, "10:00"}, {Q::password, "abcd\rabcd"},
            {Q::warnTime, "09:30"},    {Q::warnBeep, "6"},
            {Q::popup, "y"},           {Q::popupPos, "07:20"},
            {Q::blankTime, "02:00"},   {Q::alertBeep, "0"},
            {Q::hotkey, "rc"},         {Q::idleTime, "3"},
            {Q::multiplex, "d0"},      {Q::clock, "h"}};
}

std::string everySettingChangedKeys() {
    return answerKeys({.all = true}, everySettingChangedAnswers());
}

std::vector<NamedAnswer> allRunAnswers() {
    using Q = QuestionId;
    return {{Q::lockTimeout, "99:99\r00:30"},
            {Q::password, "ab\bbcd\rabcd"},
            {Q::warnTime, "00:20"},
            {Q::warnBeep, "8"},
            {Q::popup, "y"},
            {Q::popupPos, "06:02"},
            {Q::blankTime, "00:00"},
            {Q::alertBeep, ""},
            {Q::hotkey, "rl"},
            {Q::idleTime, "3"},
            {Q::multiplex, "cd"},
            {Q::clock, "h"}};
}

}  // namespace sx::test
