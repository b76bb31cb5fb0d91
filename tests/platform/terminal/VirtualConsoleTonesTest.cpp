/*
 * Checks which divisors and waits a tone turns into, and when tones go to the fallback instead.
 * SpeakerLog supplies both callbacks and records them in one list, so their order is compared as
 * well as their values.
 */
#include "platform/terminal/VirtualConsoleTones.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/RecordedTones.h"

namespace sx {
namespace {

using std::chrono::microseconds;

// What the tone layer asks of the console's speaker, in order: a divisor set, or a wait.
struct SpeakerLog {
    std::vector<long> steps;  // divisors as they are, waits as negative microseconds
    bool refuse = false;

    VirtualConsoleTones::Speaker speaker() {
        // The callback keeps a pointer to the log, so the log has to outlive the tones object that
        // uses it.
        return [this](unsigned divisor) {
            // Recorded before the answer is given, so that a refused attempt is counted too.
            steps.push_back(static_cast<long>(divisor));
            return !refuse;
        };
    }
    VirtualConsoleTones::Sleep sleep() {
        return [this](microseconds duration) { steps.push_back(-duration.count()); };
    }
};

TEST(VirtualConsoleTones, EachToneSoundsForItsTicksThenStops) {
    SpeakerLog log;
    RecordedTones fallback;
    VirtualConsoleTones tones(log.speaker(), log.sleep(), fallback);
    tones.tone(1000, 1);  // an error beep
    tones.tone(500, 1);
    tones.tone(100, 4);
    // A divisor is the PC timer's rate of about 1193180 Hz over the frequency, cut to a whole
    // number: 100 Hz gives 11931. A tick lasts 54945 microseconds, so 4 ticks wait 219780. The
    // divisor 0 ends each tone.
    const std::vector<long> expected = {1193, -54945, 0, 2386, -54945, 0, 11931, -219780, 0};
    EXPECT_EQ(log.steps, expected);
    EXPECT_TRUE(fallback.tones.empty());
}

TEST(VirtualConsoleTones, RefusedSpeakerHandsEveryToneToTheFallback) {
    SpeakerLog log;
    log.refuse = true;
    RecordedTones fallback;
    VirtualConsoleTones tones(log.speaker(), log.sleep(), fallback);
    tones.tone(1000, 1);
    tones.tone(500, 1);
    EXPECT_EQ(log.steps, std::vector<long>{1193}) << "asked once, never again";
    EXPECT_EQ(fallback.tones, (std::vector<Tone>{{1000, 1}, {500, 1}}));
}

TEST(VirtualConsoleTones, WithoutASpeakerTheFallbackSounds) {
    RecordedTones fallback;
    VirtualConsoleTones tones(nullptr, nullptr, fallback);
    tones.tone(100, 1);
    EXPECT_EQ(fallback.tones, (std::vector<Tone>{{100, 1}}));
}

}  // namespace
}  // namespace sx
