/*
 * Checks that a signal raised while a SignalHold exists reaches its handler only once the
 * outermost hold has been destroyed. Both tests install the counting handler, raise inside a
 * scope, compare the count before and after the scope ends, and then put the previous handler
 * back.
 */
#include "platform/terminal/SignalHold.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

volatile std::sig_atomic_t arrivals = 0;

void count(int /*number*/) {
    arrivals = arrivals + 1;
}

TEST(SignalHold, SentSignalsArriveOnlyWhenTheHoldEnds) {
    for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGALRM, SIGUSR1, SIGPIPE, SIGRTMIN}) {
        struct sigaction action {};
        struct sigaction previous {};
        action.sa_handler = count;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, &previous);
        arrivals = 0;
        {
            SignalHold hold;
            // Without a hold, raise returns only after the handler has run, so a count still at
            // zero shows that the signal was kept back.
            raise(number);
            EXPECT_EQ(arrivals, 0) << number;
        }
        EXPECT_EQ(arrivals, 1) << number;
        sigaction(number, &previous, nullptr);
    }
}

TEST(SignalHold, NestedHoldsKeepHoldingUntilTheOuterEnds) {
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = count;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previous);
    arrivals = 0;
    {
        SignalHold outer;
        {
            SignalHold inner;
            raise(SIGTERM);
        }
        EXPECT_EQ(arrivals, 0);
    }
    EXPECT_EQ(arrivals, 1);
    sigaction(SIGTERM, &previous, nullptr);
}

}  // namespace
}  // namespace sx
