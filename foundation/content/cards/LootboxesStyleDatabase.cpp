/*
 * Finds the look of a lootbox by id and of a reward by type, each as the first matching row, and
 * fails with a message naming the wanted id or type when there is none. The button sprites come
 * from one shared record, so choosing among them needs no search and has no miss case.
 */
#include "foundation/content/cards/LootboxesStyleDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const LootboxStyleVo& LootboxesStyleDatabase::GetLootboxStyle(int32_t id) const {
    const LootboxStyleVo* row = FindFirst(lootboxStyles, [&](const LootboxStyleVo& r) { return r.Id == id; });
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Not found lootbox style with id:{1}", {"LootboxesStyleDatabase", id}));
    }
    return *row;
}

const LootboxRewardStyleVo& LootboxesStyleDatabase::GetLootboxRewardStyle(ELootboxRewardType type) const {
    const LootboxRewardStyleVo* row =
        FindFirst(lootboxRewardStyles, [&](const LootboxRewardStyleVo& r) { return r.Type == type; });
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Not found lootbox reward style with type:{1}",
                                      {"LootboxesStyleDatabase", NameOf(type)}));
    }
    return *row;
}

const Sprite& LootboxesStyleDatabase::GetButtonSprite(bool available, bool readyToBuy) const {
    // Checked first, so a box that is both in stock and ready to buy shows the open button.
    if (available) return lootboxCommonStyleVo.OpenLootboxButtonSprite;
    if (readyToBuy) return lootboxCommonStyleVo.BuyLootboxButtonSprite;
    return lootboxCommonStyleVo.UnavailableLootboxButtonSprite;
}

std::shared_ptr<LootboxesStyleDatabase> LootboxesStyleDatabase::ReadJson(std::string_view text) {
    return ReadTable<LootboxesStyleDatabase>(text);
}

}  // namespace tindrel
