/*
 * Bundles the colours and text keys for one card rarity, and ties each member to a JSON key of the
 * same name.
 */
#pragma once

#include <string>

#include "foundation/records/Color.h"
#include "foundation/records/ECardRarity.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How cards of one rarity look: colours and the rarity's localization key.
struct CardRarityStyleVo {
    // Holds the enum's value 0 until it is filled.
    tindrel::ECardRarity Rarity{};
    tindrel::Color BorderColor;
    tindrel::Color BackgroundColor;
    // This and the reward key are keys to look up, not text to display; both start empty.
    std::string LocalizationKey;
    std::string RewardLocalizationKey;
    tindrel::Color SingleCardIconColor;

    // All six members are listed, so a new one needs its own entry here to take part in JSON.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Rarity", &CardRarityStyleVo::Rarity),
                            json::Field("BorderColor", &CardRarityStyleVo::BorderColor),
                            json::Field("BackgroundColor", &CardRarityStyleVo::BackgroundColor),
                            json::Field("LocalizationKey", &CardRarityStyleVo::LocalizationKey),
                            json::Field("RewardLocalizationKey", &CardRarityStyleVo::RewardLocalizationKey),
                            json::Field("SingleCardIconColor", &CardRarityStyleVo::SingleCardIconColor));
    }
};

}  // namespace tindrel
