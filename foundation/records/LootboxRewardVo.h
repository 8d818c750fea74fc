/*
 * Joins the three reward groups of a lootbox into one nested record, which LootboxSettingsVo
 * embeds as Rewards.
 */
#pragma once

#include <vector>

#include "foundation/records/CardRewardSettingsVo.h"
#include "foundation/records/ScienceRewardSettingsVo.h"
#include "foundation/records/ValtorRewardSettingsVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// What a lootbox can give: science, hard currency and cards.
struct LootboxRewardVo {
    // Single and held by value, so it is present in every record, whereas the two lists below can
    // be empty and can hold several entries.
    tindrel::ScienceRewardSettingsVo ScienceReward;
    std::vector<tindrel::ValtorRewardSettingsVo> ValtorRewards;
    std::vector<tindrel::CardRewardSettingsVo> CardRewards;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("ScienceReward", &LootboxRewardVo::ScienceReward),
                            json::Field("ValtorRewards", &LootboxRewardVo::ValtorRewards),
                            json::Field("CardRewards", &LootboxRewardVo::CardRewards));
    }
};

}  // namespace tindrel
