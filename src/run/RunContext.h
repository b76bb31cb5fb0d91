#pragma once

#include <memory>
#include <string>

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"
#include "platform/ToneGenerator.h"
#include "questions/Modes.h"
#include "run/RunOutcome.h"
#include "screen/HelpPane.h"
#include "screen/LineEditor.h"
#include "screen/Names.h"
#include "screen/SummaryPanel.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// Everything one run works with, created at start-up and passed by reference.
struct RunContext {
    RunContext(Platform platform, Modes runModes)
        : console(platform.console),
          keyboard(platform.keyboard),
          tones(platform.tones),
          files(platform.files),
          announcements(platform.announcements),
          modes(runModes),
          pane(console),
          editor(console, keyboard, tones, pane),
          summary(console) {}
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // Closes the target file if it is open; it stays closed.
    FileStatus closeTarget() {
        if (!target) {
            return {};
        }
        auto file = std::move(target);
        return file->close();
    }

    Console& console;
    Keyboard& keyboard;
    ToneGenerator& tones;
    FileSystem& files;
    [[no_unique_address]] Announcements announcements;
    Modes modes;
    HelpPane pane;
    LineEditor editor;
    SummaryPanel summary;
    SettingsBlock settings;
    std::unique_ptr<TargetFile> target;
    // The target's name as opened (the bytes typed) and as the screen shows it (CP437).
    std::string fileName;
    std::string shownFileName;
    // How the run ended, noted where it ends.
    RunOutcome outcome;
};

}  // namespace sx
