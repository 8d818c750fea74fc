/*
 * Plain data for one wheel reward, joined to JSON by its field list. One flat record serves item,
 * skill and other rewards alike, so the code that reads it has to choose which fields matter;
 * nothing here checks that they agree.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/EItemType.h"
#include "foundation/records/ERewardType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One reward of the fortune wheel.
struct SpinRewardVo {
    std::string Key;
    std::string Name;
    bool IsItem = false;
    // The empty braces give the enumeration's zero value, whether or not an enumerator has that
    // number.
    tindrel::ERewardType RewardType{};
    int32_t ItemId = 0;
    int32_t Amount = 0;
    // False by default, so a reward built in code has to be marked available explicitly.
    bool IsAvailable = false;
    std::string Icon;
    int32_t SkillId = 0;
    int32_t SkillLevel = 0;
    float Chance = 0.0f;
    tindrel::EItemType ItemType{};

    // The quoted names are the JSON contract: renaming a member leaves the data format alone as
    // long as its string stays the same.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &SpinRewardVo::Key),
                            json::Field("Name", &SpinRewardVo::Name),
                            json::Field("IsItem", &SpinRewardVo::IsItem),
                            json::Field("RewardType", &SpinRewardVo::RewardType),
                            json::Field("ItemId", &SpinRewardVo::ItemId),
                            json::Field("Amount", &SpinRewardVo::Amount),
                            json::Field("IsAvailable", &SpinRewardVo::IsAvailable),
                            json::Field("Icon", &SpinRewardVo::Icon),
                            json::Field("SkillId", &SpinRewardVo::SkillId),
                            json::Field("SkillLevel", &SpinRewardVo::SkillLevel),
                            json::Field("Chance", &SpinRewardVo::Chance),
                            json::Field("ItemType", &SpinRewardVo::ItemType));
    }
};

}  // namespace tindrel
