/*
 * Plain data for one rarity's share of a lootbox's cards, with a table that ties each JSON key to
 * its member. LootboxRewardVo keeps a list of these.
 */
#pragma once

#include <cstdint>

#include "foundation/records/ECardRarity.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The cards of one rarity a lootbox gives: the sure amount and a chance of more.
struct CardRewardSettingsVo {
    tindrel::ECardRarity Rarity{};
    int32_t ObligatoryAmount = 0;
    int32_t AdditionalAmount = 0;
    // A float beside integer counts, so it can hold a fractional chance; this type does not check
    // its range.
    float AdditionalDropProbability = 0.0f;
    int32_t DropAmountMin = 0;
    int32_t DropAmountMax = 0;

    // The keys are string literals, so renaming a member leaves its JSON key unchanged.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Rarity", &CardRewardSettingsVo::Rarity),
                            json::Field("ObligatoryAmount", &CardRewardSettingsVo::ObligatoryAmount),
                            json::Field("AdditionalAmount", &CardRewardSettingsVo::AdditionalAmount),
                            json::Field("AdditionalDropProbability", &CardRewardSettingsVo::AdditionalDropProbability),
                            json::Field("DropAmountMin", &CardRewardSettingsVo::DropAmountMin),
                            json::Field("DropAmountMax", &CardRewardSettingsVo::DropAmountMax));
    }
};

}  // namespace tindrel
