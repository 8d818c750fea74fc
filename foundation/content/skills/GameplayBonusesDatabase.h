/*
 * Stores the settings of four bonuses as one value and hands out each part by reference. They are
 * read from JSON or replaced together through SetBonuses, and the getters look into the same
 * stored value.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/skills/IGameplayBonuses.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The gameplay bonuses table, read from its JSON.
class GameplayBonusesDatabase final : public IGameplayBonuses {
public:
    static constexpr std::string_view TableName = "gameplay_bonuses_config";
    static std::shared_ptr<GameplayBonusesDatabase> ReadJson(std::string_view text);

    // Assigns over the stored value in place, so a reference taken earlier from a getter stays
    // valid but shows the new settings.
    void SetBonuses(const GameplayBonusesVo& value) override { bonuses = value; }
    const MewBonusVo& MewBonus() const override { return bonuses.MewBonus; }
    const SpeedBonusVo& SpeedBonus() const override { return bonuses.SpeedBonus; }
    const UnitFreeUpgradeBonusVo& UnitFreeUpgradeBonus() const override { return bonuses.UnitFreeUpgradeBonus; }
    const ShopFreeBonusVo& ShopFreeBonus() const override { return bonuses.ShopFreeBonus; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("bonuses", &GameplayBonusesDatabase::bonuses)); }

private:
    GameplayBonusesVo bonuses;
};

}  // namespace tindrel
