#include "platform/dos/SpeakerTones.h"

#include "platform/dos/RealMode.h"

// One slot of the tone queue that the timer tick handler (InterruptHandlers.S) plays.
struct QueuedTone {
    std::uint16_t divisor;  // of the timer's input clock; 0: silence
    std::uint8_t ticks;
    std::uint8_t beginsBeep;
};

extern "C" {
void dos_timer_handler();
extern volatile QueuedTone dos_tone_queue[8];
extern volatile std::uint8_t dos_tone_head;
extern volatile std::uint8_t dos_tone_tail;
extern volatile std::uint16_t dos_tone_left;
extern sx::dos::Vector dos_timer_previous;
}

namespace sx::dos {
namespace {

constexpr std::uint8_t timerTickInterrupt = 0x1C;
constexpr std::uint8_t queueSlots = 8;
constexpr long timerHertz = 1193182;  // the timer's input clock
// The lowest frequency whose divisor fits the counter's 16 bits.
constexpr int lowestHertz = static_cast<int>(timerHertz / 65535 + 1);
constexpr std::uint16_t timerControlPort = 0x43;
constexpr std::uint16_t timer2Port = 0x42;
constexpr std::uint16_t speakerPort = 0x61;  // bit 0: timer 2 gate, bit 1: speaker data
constexpr std::uint8_t speakerBits = 0x03;

bool hooked = false;
ToneCounts counts;

// Keeps the timer tick handler out for one scope; the interrupt flag is put back as it was.
class TickHold {
public:
    TickHold() { asm volatile("pushfw\n\tpopw %0\n\tcli" : "=r"(flags_)::"memory"); }
    ~TickHold() { asm volatile("pushw %0\n\tpopfw" ::"r"(flags_) : "memory", "cc"); }
    TickHold(const TickHold&) = delete;
    TickHold& operator=(const TickHold&) = delete;

private:
    std::uint16_t flags_ = 0;
};

void startSound(std::uint16_t divisor) {
    outByte(timerControlPort, 0xB6);  // timer 2, low then high byte, square wave
    outByte(timer2Port, static_cast<std::uint8_t>(divisor));
    outByte(timer2Port, static_cast<std::uint8_t>(divisor >> 8));
    outByte(speakerPort, static_cast<std::uint8_t>(inByte(speakerPort) | speakerBits));
}

void stopSound() {
    outByte(speakerPort, static_cast<std::uint8_t>(inByte(speakerPort) & ~speakerBits));
}

std::uint8_t nextSlot(std::uint8_t slot) {
    return static_cast<std::uint8_t>((slot + 1) % queueSlots);
}

// The beeps queued that have not begun to sound (the tick handler holds still meanwhile).
int waitingBeeps() {
    int beeps = 0;
    for (std::uint8_t slot = dos_tone_head; slot != dos_tone_tail; slot = nextSlot(slot)) {
        beeps += dos_tone_queue[slot].beginsBeep;
    }
    return beeps;
}

// Sounds the tone at once when none sounds, else queues it; false when the queue is full.
bool sound(const QueuedTone& tone) {
    if (dos_tone_left == 0) {
        if (tone.divisor != 0) {
            startSound(tone.divisor);
        }
        dos_tone_left = static_cast<std::uint16_t>(tone.ticks + 1);  // and the tick begun
        return true;
    }
    std::uint8_t tail = dos_tone_tail;
    if (nextSlot(tail) == dos_tone_head) {
        return false;
    }
    volatile QueuedTone& slot = dos_tone_queue[tail];
    slot.divisor = tone.divisor;
    slot.ticks = tone.ticks;
    slot.beginsBeep = tone.beginsBeep;
    dos_tone_tail = nextSlot(tail);
    return true;
}

}  // namespace

SpeakerTones::SpeakerTones() {
    dos_tone_head = 0;
    dos_tone_tail = 0;
    dos_tone_left = 0;
    dos_timer_previous = getVector(timerTickInterrupt);
    setVector(timerTickInterrupt,
              {static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(dos_timer_handler)),
               codeSegment()});
    hooked = true;
}

SpeakerTones::~SpeakerTones() {
    while (dos_tone_left != 0) {
        idle();
    }
    stopTones();
}

void SpeakerTones::tone(int hertz, int ticks) {
    ++counts.asked;
    if (beepBegins_) {
        beepBegins_ = false;
        firstQueued_ = false;
        TickHold hold;
        leavingOut_ = waitingBeeps() > 1;
    }
    if (leavingOut_ || ticks <= 0) {
        return;
    }
    constexpr int longestTicks = 255;
    QueuedTone queued{
        hertz >= lowestHertz ? static_cast<std::uint16_t>(timerHertz / hertz) : std::uint16_t{0},
        static_cast<std::uint8_t>(ticks < longestTicks ? ticks : longestTicks),
        static_cast<std::uint8_t>(!firstQueued_)};
    TickHold hold;
    if (sound(queued)) {
        firstQueued_ = true;
        ++counts.sounded;
    }
}

ToneCounts toneCounts() {
    return counts;
}

void stopTones() {
    if (!hooked) {
        return;
    }
    TickHold hold;
    setVector(timerTickInterrupt, dos_timer_previous);
    hooked = false;
    dos_tone_left = 0;
    dos_tone_head = dos_tone_tail;
    stopSound();
}

}  // namespace sx::dos
