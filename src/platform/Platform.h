#pragma once

#include "platform/Announcer.h"
#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/Keyboard.h"
#include "platform/ToneGenerator.h"

namespace sx {

// What a run needs from the machine, and where it tells a screen reader what it asks (none by
// default: the terminal and DOS leave that to the grid).
struct Platform {
    Console& console;
    Keyboard& keyboard;
    ToneGenerator& tones;
    FileSystem& files;
    [[no_unique_address]] Announcements announcements{};
};

}  // namespace sx
