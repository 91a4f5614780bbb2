/*
 * Carries the team's look from the stored keys to the editor and back, and turns it into slider
 * levels and drawable colours. The units differ by row: shirt and pants hold fractions from 0 to
 * 1, while a skin holds red and green up to 255 and only its blue as a fraction.
 */
#include "campaign/hub/Appearance.h"

#include "foundation/DataManager.h"
#include "foundation/GameData.h"

namespace kickvolt {

namespace {
constexpr std::array Rows{SkinRow, ShirtRow, PantsRow};
constexpr float FullChannel = 255;
} // namespace

Appearance Appearance::load() {
    Appearance stored{.editStripe1 = keys::Stripe1.get() == 1, .editStripe2 = keys::Stripe2.get() == 1};
    for (const ColorRow row : Rows) {
        for (const Channel channel : Channels) stored.myColor[row][channel] = keys::MyColor(row, channel).get();
    }
    return stored;
}

void Appearance::store() const {
    for (const ColorRow row : Rows) {
        for (const Channel channel : Channels) keys::MyColor(row, channel).set(myColor[row][channel]);
    }
    for (int member = 0; member < SquadSize; ++member) {
        // Each member's own skin value is on the 255 scale, so a blue of 0.8 is stored as 204.
        DataManager::setSkinB(member, myColor[SkinRow][Blue] * FullChannel);
    }
    keys::Stripe1.set(editStripe1);
    keys::Stripe2.set(editStripe2);
}

float Appearance::level(ColorRow row, Channel channel) const {
    const float value = myColor[row][channel];
    // A skin red of 204 puts the slider at 0.8; a shirt red of 0.8 is a level already.
    return row == SkinRow && channel != Blue ? value / FullChannel : value;
}

void Appearance::setLevel(ColorRow row, Channel channel, float level) {
    if (row == SkinRow) {
        myColor[row] = {GameData::setR(level * FullChannel), GameData::setG(level * FullChannel), level};
    } else {
        myColor[row][channel] = level;
    }
}

Look Appearance::look() const {
    const auto dye = [this](ColorRow row) {
        return colorOfFractions(myColor[row][Red], myColor[row][Green], myColor[row][Blue]);
    };
    const auto& skin = myColor[SkinRow];
    return {.kit = {dye(ShirtRow), dye(PantsRow), editStripe1, editStripe2},
            .skin = Color::of(skin[Red], skin[Green], skin[Blue] * FullChannel)};
}

} // namespace kickvolt
