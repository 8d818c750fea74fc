/*
 * Ties a reward type to its texts, icons and colours, so a reader can look up the look of a reward
 * by Type. The record itself does not stop two entries from having the same Type.
 */
#pragma once

#include <string>

#include "foundation/records/Color.h"
#include "foundation/records/ELootboxRewardType.h"
#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How a lootbox reward of one type is shown.
struct LootboxRewardStyleVo {
    // Starts as None, 0, so an entry left unset does not pass for a science reward.
    tindrel::ELootboxRewardType Type{};
    std::string LocalizeName;
    std::string LocalizeDescription;
    tindrel::Sprite RewardIcon;
    tindrel::Sprite RewardHaveIcon;
    // This and the two colours below start with alpha 0, so a style that leaves them unset would
    // have invisible text, border and background.
    tindrel::Color RewardTextColor;
    tindrel::Color RewardBorderColor;
    tindrel::Color RewardBackgroundColor;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &LootboxRewardStyleVo::Type),
                            json::Field("LocalizeName", &LootboxRewardStyleVo::LocalizeName),
                            json::Field("LocalizeDescription", &LootboxRewardStyleVo::LocalizeDescription),
                            json::Field("RewardIcon", &LootboxRewardStyleVo::RewardIcon),
                            json::Field("RewardHaveIcon", &LootboxRewardStyleVo::RewardHaveIcon),
                            json::Field("RewardTextColor", &LootboxRewardStyleVo::RewardTextColor),
                            json::Field("RewardBorderColor", &LootboxRewardStyleVo::RewardBorderColor),
                            json::Field("RewardBackgroundColor", &LootboxRewardStyleVo::RewardBackgroundColor));
    }
};

}  // namespace tindrel
