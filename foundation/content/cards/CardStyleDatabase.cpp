/*
 * Looks up drawing styles by rarity or by card id, each in its own list, and reports a miss
 * through ThrowContentMiss with the key that was asked for.
 */
#include "foundation/content/cards/CardStyleDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const CardRarityStyleVo& CardStyleDatabase::GetByRarity(ECardRarity rarity) const {
    const CardRarityStyleVo* row =
        FindFirst(cardRarityStyleVos, [&](const CardRarityStyleVo& r) { return r.Rarity == rarity; });
    if (row == nullptr) {
        // NameOf puts the rarity into the message as a name, such as "Epic", or as a number when
        // it has none.
        ThrowContentMiss(core::Format("[{0}] Style for card rarity: {1} not found", {"CardStyleDatabase", NameOf(rarity)}));
    }
    return *row;
}

// A card without a row of its own is an error; there is no fall-back to the style of its rarity.
const CardStyleVo& CardStyleDatabase::GetByCardId(int32_t id) const {
    const CardStyleVo* row = FindFirst(cardStyleVos, [&](const CardStyleVo& r) { return r.Id == id; });
    if (row == nullptr) ThrowContentMiss(core::Format("[{0}] Style for card id: {1} not found", {"CardStyleDatabase", id}));
    return *row;
}

std::shared_ptr<CardStyleDatabase> CardStyleDatabase::ReadJson(std::string_view text) {
    return ReadTable<CardStyleDatabase>(text);
}

}  // namespace tindrel
