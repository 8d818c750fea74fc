/*
 * Describes one content entry of an offer as configured, with fields for an item, a skill and a
 * lootbox side by side, and maps them to JSON.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/EItemType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One thing an offer gives.
struct OfferItemVo {
    std::string Key;
    std::string Icon;
    // Nothing in this struct ties the flag to the other fields, so filling in ItemType does not
    // set it.
    bool IsItem = false;
    int32_t ItemSkillId = 0;
    int32_t ItemSkillLevel = 0;
    std::string DescriptionKey;
    tindrel::EItemType ItemType{};
    int32_t LootboxId = 0;
    // 64 bits wide, whereas the Amount of an OfferItemDataVo has 32; passing a value above
    // 2,147,483,647 on to it would not fit.
    int64_t LootboxAmount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &OfferItemVo::Key),
                            json::Field("Icon", &OfferItemVo::Icon),
                            json::Field("IsItem", &OfferItemVo::IsItem),
                            json::Field("ItemSkillId", &OfferItemVo::ItemSkillId),
                            json::Field("ItemSkillLevel", &OfferItemVo::ItemSkillLevel),
                            json::Field("DescriptionKey", &OfferItemVo::DescriptionKey),
                            json::Field("ItemType", &OfferItemVo::ItemType),
                            json::Field("LootboxId", &OfferItemVo::LootboxId),
                            json::Field("LootboxAmount", &OfferItemVo::LootboxAmount));
    }
};

}  // namespace tindrel
