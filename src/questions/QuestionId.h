#pragma once

namespace sx {

// The questions, numbered as their help pages.
enum class QuestionId {
    fileName = 1,
    lockTimeout = 2,
    password = 3,
    warnTime = 4,
    warnBeep = 5,
    popup = 6,
    alertBeep = 7,
    hotkey = 8,
    idleTime = 9,
    multiplex = 10,
    clock = 11,
    popupPos = 12,
    blankTime = 13,
    afterLast,  // not a question: one past the last, which every question must have a row
};

inline constexpr int questionCount = static_cast<int>(QuestionId::afterLast) - 1;

}  // namespace sx
