#pragma once

#include <memory>

#include "console/HelpPane.h"
#include "console/HelpTable.h"
#include "console/LineEditor.h"
#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/Keyboard.h"
#include "platform/ToneGenerator.h"
#include "platform/Wipe.h"
#include "run/Modes.h"
#include "run/Names.h"
#include "run/SummaryPanel.h"
#include "target/SettingsBlock.h"

namespace sx {

// What a run needs from the machine.
struct Platform {
    Console& console;
    Keyboard& keyboard;
    ToneGenerator& tones;
    FileSystem& files;
};

// Everything one run works with, created at start-up and passed by reference.
struct RunContext {
    RunContext(Platform platform, Modes runModes)
        : console(platform.console),
          keyboard(platform.keyboard),
          tones(platform.tones),
          files(platform.files),
          modes(runModes),
          help(productName, utilityName),
          pane(console, help),
          editor(console, keyboard, tones, pane),
          summary(console) {}
    // The passwords of the run leave no copy behind, however the run ends.
    ~RunContext() {
        wipe(settings.currentPassword);
        wipe(settings.newPassword);
    }
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    Console& console;
    Keyboard& keyboard;
    ToneGenerator& tones;
    FileSystem& files;
    Modes modes;
    HelpTable help;
    HelpPane pane;
    LineEditor editor;
    SummaryPanel summary;
    SettingsBlock settings;
    std::unique_ptr<TargetFile> target;
};

}  // namespace sx
