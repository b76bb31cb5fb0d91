#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "settingsfile/FieldTable.h"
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

// What a commit writes, staged once for whoever needs it: the bytes (wiped when it goes) and
// which fields' members changed (for a password field: the settings' password, whichever of
// the two fields the run edits).
class StagedChanges {
public:
    explicit StagedChanges(const SettingsBlock& settings);
    ~StagedChanges();
    StagedChanges(const StagedChanges&) = delete;
    StagedChanges& operator=(const StagedChanges&) = delete;

    const std::vector<StagedByte>& bytes() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }
    bool changed(FieldId field) const { return changed_[static_cast<std::size_t>(field)]; }

private:
    std::vector<StagedByte> bytes_;
    std::array<bool, fieldCount + 1> changed_{};
};

}  // namespace sx
