#pragma once

#include <string>
#include <vector>

namespace sx {

// A parameterised terminal capability (a cursor move, a colour, an erase) filled in once per
// parameter value and kept, so that drawing never formats terminfo parameters again. The
// common plain form (text and decimal parameters, such as "\E[%i%p1%d;%p2%dH") is filled in
// here without terminfo's interpreter.
class CachedCapability {
public:
    // Keeps the forms for a first parameter below firstValues and a second below secondValues.
    explicit CachedCapability(std::string capability, int firstValues = 0, int secondValues = 1);

    // Whether the terminal lacks the capability.
    bool empty() const { return capability_.empty(); }
    // The capability with its parameters filled in; a form outside the kept range is made
    // afresh and stays valid until the next call.
    const std::string& operator()(int first, int second = 0);

private:
    // Text followed by a parameter (1 or 2; 0: none) as a decimal, plus what %i added to it.
    struct Piece {
        std::string text;
        int parameter = 0;
        int added = 0;
    };

    bool readPlainForm();
    std::string fill(int first, int second) const;

    std::string capability_;
    int firstValues_;
    int secondValues_;
    std::vector<Piece> plainForm_;  // empty: filled in by terminfo
    std::vector<std::string> forms_;
    std::vector<bool> made_;
    std::string spare_;
};

}  // namespace sx
