/*
 * Holds a list of styles looked up by lootbox id, another looked up by reward type, and a single
 * record of button sprites used whatever the lootbox. There is no setter, so the references handed
 * out stay good as long as the database object lives.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/records/LootboxCommonStyleVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The lootbox style table, read from its JSON.
class LootboxesStyleDatabase final : public ILootboxesStyleDatabase {
public:
    static constexpr std::string_view TableName = "lootboxes_style_config";
    static std::shared_ptr<LootboxesStyleDatabase> ReadJson(std::string_view text);

    const LootboxStyleVo& GetLootboxStyle(int32_t id) const override;
    const LootboxRewardStyleVo& GetLootboxRewardStyle(ELootboxRewardType type) const override;
    const Sprite& GetButtonSprite(bool available, bool readyToBuy) const override;

    // Each string is a key in the table's JSON and separate from the member's name, so a renamed
    // member keeps its key.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("lootboxStyles", &LootboxesStyleDatabase::lootboxStyles),
                            json::Field("lootboxRewardStyles", &LootboxesStyleDatabase::lootboxRewardStyles),
                            json::Field("lootboxCommonStyleVo", &LootboxesStyleDatabase::lootboxCommonStyleVo));
    }

private:
    std::vector<LootboxStyleVo> lootboxStyles;
    std::vector<LootboxRewardStyleVo> lootboxRewardStyles;
    LootboxCommonStyleVo lootboxCommonStyleVo;
};

}  // namespace tindrel
