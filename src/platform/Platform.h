#pragma once

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/Keyboard.h"
#include "platform/ToneGenerator.h"

namespace sx {

// What a run needs from the machine.
struct Platform {
    Console& console;
    Keyboard& keyboard;
    ToneGenerator& tones;
    FileSystem& files;
};

}  // namespace sx
