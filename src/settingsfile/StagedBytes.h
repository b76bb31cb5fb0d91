#pragma once

#include <cstdint>
#include <vector>

#include "settingsfile/SettingsBlock.h"

namespace sx {

// One byte of the settings block as it is to be written.
struct StagedByte {
    std::uint32_t offset;
    std::uint8_t value;
    bool operator==(const StagedByte&) const = default;
};

// The bytes of every changed setting, encoded, in the fixed order of the settings (lock
// time-out, password, warning, blanking, warning tone, pop-up, its corner, advisory tone,
// idle time, multiplex number, clock, hotkey). Nothing for a setting the run did not change.
std::vector<StagedByte> stageChangedSettings(const SettingsBlock& settings);

}  // namespace sx
