#include "platform/dos/SpeakerTones.h"

#include "platform/dos/BiosCalls.h"
#include "platform/dos/RealMode.h"

namespace sx::dos {
namespace {

constexpr long timerHertz = 1193182;  // the timer's input clock
// The lowest frequency whose divisor fits the counter's 16 bits.
constexpr int lowestHertz = static_cast<int>(timerHertz / 65535 + 1);
constexpr std::uint16_t timerControlPort = 0x43;
constexpr std::uint16_t timer2Port = 0x42;
constexpr std::uint16_t speakerPort = 0x61;  // bit 0: timer 2 gate, bit 1: speaker data
constexpr std::uint8_t speakerBits = 0x03;

void startSound(int hertz) {
    auto divisor = static_cast<std::uint16_t>(timerHertz / hertz);
    outByte(timerControlPort, 0xB6);  // timer 2, low then high byte, square wave
    outByte(timer2Port, static_cast<std::uint8_t>(divisor));
    outByte(timer2Port, static_cast<std::uint8_t>(divisor >> 8));
    outByte(speakerPort, static_cast<std::uint8_t>(inByte(speakerPort) | speakerBits));
}

void stopSound() {
    outByte(speakerPort, static_cast<std::uint8_t>(inByte(speakerPort) & ~speakerBits));
}

// Waits until the BIOS tick count has moved on `ticks` times (it wraps at midnight).
void waitTicks(int ticks) {
    std::uint16_t last = bios::ticks();
    while (ticks > 0) {
        idle();
        std::uint16_t now = bios::ticks();
        if (now != last) {
            last = now;
            --ticks;
        }
    }
}

// Waits until the BIOS tick count moves on from `count`; at once when it has already.
void waitPast(std::uint16_t count) {
    while (bios::ticks() == count) {
        idle();
    }
}

}  // namespace

void SpeakerTones::tone(int hertz, int ticks) {
    if (ticks <= 0) {
        return;
    }
    bool audible = hertz >= lowestHertz;
    if (audible) {
        startSound(hertz);
    }
    std::uint16_t now = bios::ticks();
    if (!sounded_ || now != lastEnd_) {
        waitPast(now);  // not right after another tone: start counting at the clock's next step
    }
    waitTicks(ticks);
    if (audible) {
        stopSound();
    }
    lastEnd_ = bios::ticks();
    sounded_ = true;
}

}  // namespace sx::dos
