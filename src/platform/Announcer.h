#pragma once

#include <string_view>
#include <type_traits>

namespace sx {

// How a field asks for its answer.
enum class Asking {
    question,      // a question, also when it is asked again after a refused answer
    passwordStep,  // a step of the password dialogue, typed where no character shows
};

// What a screen reader is told beside the grid: what the field asks and what must be heard
// at once. A platform with a screen reader's interface (the page) implements it; the texts
// are CP437, as the grid's.
class Announcer {
public:
    // The field now asks `question` (its text with the current value); `help` tells what it
    // takes, in words.
    virtual void asking(Asking kind, std::string_view question, std::string_view help) = 0;
    // To be heard at once: a refused answer's message, the fatal report.
    virtual void alert(std::string_view text) = 0;

protected:
    ~Announcer() = default;
};

// A build that announces nothing (DOS, whose code segment is nearly full) defines
// SX_NO_ANNOUNCEMENTS: its Announcements hold nothing and every announcement, with the making
// of its texts, compiles away.
#ifdef SX_NO_ANNOUNCEMENTS
inline constexpr bool announcing = false;
#else
inline constexpr bool announcing = true;
#endif

// Where a run's announcements go: to an announcer, or nowhere. The texts come from callables,
// called only when there is an announcer to hear them.
class Announcements {
public:
    Announcements() = default;
    explicit Announcements(Announcer* to) : to_(to) {}

    template <class Question, class Help>
    void asking(Asking kind, const Question& question, const Help& help) const {
        if constexpr (announcing) {
            if (Announcer* to = to_.announcer()) {
                to->asking(kind, question(), help());
            }
        }
    }

    template <class Text>
    void alert(const Text& text) const {
        if constexpr (announcing) {
            if (Announcer* to = to_.announcer()) {
                to->alert(text());
            }
        }
    }

private:
    struct Pointer {
        Pointer() = default;
        explicit Pointer(Announcer* to) : to_(to) {}
        Announcer* announcer() const { return to_; }
        Announcer* to_ = nullptr;
    };
    struct Nowhere {
        Nowhere() = default;
        explicit Nowhere(Announcer*) {}
        static Announcer* announcer() { return nullptr; }
    };
    [[no_unique_address]] std::conditional_t<announcing, Pointer, Nowhere> to_;
};

}  // namespace sx
