/*
 * Plays both beeps into a recorder and compares the whole list of tones, so an extra, missing or
 * swapped tone fails.
 */
#include "screen/Beeps.h"

#include <gtest/gtest.h>

#include "platform/RecordedTones.h"

namespace sx {
namespace {

TEST(Beeps, ErrorBeepFallsFromHighToLow) {
    RecordedTones tones;
    errorBeep(tones);
    EXPECT_EQ(tones.tones, (std::vector<Tone>{{1000, 1}, {500, 1}}));
}

TEST(Beeps, LimitBeepIsOneLowTick) {
    RecordedTones tones;
    limitBeep(tones);
    EXPECT_EQ(tones.tones, (std::vector<Tone>{{100, 1}}));
}

}  // namespace
}  // namespace sx
