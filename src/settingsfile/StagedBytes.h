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

// The bytes of every changed setting, encoded, in the order of the field table. Nothing for a
// setting the run did not change.
std::vector<StagedByte> stageChangedSettings(const SettingsBlock& settings);

}  // namespace sx
