#include "settingsfile/StagedBytes.h"

#include "platform/Wipe.h"
#include "settingsfile/FieldEncoding.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/Ticks.h"

namespace sx {
namespace {

class Stage {
public:
    void byte(unsigned offset, unsigned value) {
        bytes_.push_back({offset, static_cast<std::uint8_t>(value)});
    }
    void word(unsigned offset, unsigned value) {
        for (std::uint8_t half : wordBytes(value)) {
            byte(offset++, half);
        }
    }
    // The last `count` decimal digits of the seconds in ASCII, then their ticks as a word.
    void time(const FieldRow& field, int seconds) {
        // Starts at the highest digit's place: four digits give 1000, so 285 becomes "0285"; one
        // digit gives 1, so 5 becomes "5".
        unsigned divisor = 1;
        for (unsigned i = 1; i < valueLength(field.form); ++i) {
            divisor *= 10;
        }
        for (unsigned at = field.at; divisor > 0; divisor /= 10) {
            byte(at++, '0' + static_cast<unsigned>(seconds) / divisor % 10);
        }
        word(field.secondAt, secondsToTicks(seconds));
    }
    void password(const FieldRow& field, const SecretText& text) {
        // The whole field is staged, so no character of a longer old password remains behind a
        // shorter new one. "AB" becomes 190, 189, then blanks, with a length byte of 2.
        for (unsigned i = 0; i < valueLength(field.form); ++i) {
            byte(field.at + i, i < text.size() ? passwordByte(text[i]) : unusedPasswordByte);
        }
        byte(field.secondAt, static_cast<unsigned>(text.size()));
    }
    void corner(const FieldRow& field, Corner corner) {
        byte(field.at, static_cast<unsigned>(corner.row));
        byte(field.at + 1, static_cast<unsigned>(corner.column));
        // The offsets are derived from the corner, so they are staged along with it to keep both
        // in step.
        unsigned offset = field.secondAt;
        for (std::uint16_t rowOffset : popupRowOffsets(corner)) {
            word(offset, rowOffset);
            offset += 2;
        }
    }
    void field(const FieldRow& field, const SettingsBlock& s);
    // Gives its bytes away, so it can be called only on a Stage that is being given up.
    std::vector<StagedByte> staged() && { return std::move(bytes_); }

private:
    std::vector<StagedByte> bytes_;
};

void Stage::field(const FieldRow& field, const SettingsBlock& s) {
    if (!memberChanged(field, s)) {
        return;
    }
    switch (field.form) {
        case FieldForm::byte:
        case FieldForm::choice:
            byte(field.at, static_cast<unsigned>(field.member.value(s)));
            break;
        case FieldForm::time:
        case FieldForm::shortTime:
            time(field, field.member.value(s));
            break;
        case FieldForm::password:
            if (field.password == s.passwordField) {
                password(field, s.password.value);
            }
            break;
        case FieldForm::corner:
            corner(field, s.popupCorner.value);
            break;
    }
}

}  // namespace

std::vector<StagedByte> stageChangedSettings(const SettingsBlock& settings) {
    Stage stage;
    for (const FieldRow& field : fieldRows()) {
        stage.field(field, settings);
    }
    return std::move(stage).staged();
}

StagedChanges::StagedChanges(const SettingsBlock& settings)
    : bytes_(stageChangedSettings(settings)) {
    for (const FieldRow& field : fieldRows()) {
        changed_[static_cast<std::size_t>(field.id)] = memberChanged(field, settings);
    }
}

StagedChanges::~StagedChanges() {
    wipe(bytes_);
}

}  // namespace sx
