/*
 * Checks which bonus skills replace the auras of a version 2 player document. Small bonus tables
 * are built in memory and handed to AuraBonusSkills, whose two look-ups are read first directly
 * and then through a whole document read by PlayerProfileSerialization. The table is shared by
 * pointer, which lets a test refill it after the look-up object exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/serialization/migrations/AuraBonusSkills.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "tests/support/foundation/FakeSaveServices.h"

namespace tindrel {
namespace {

// The free level comes before the paid one. Both are plain integers, so swapped arguments would
// still compile and change what the level checks prove.
MewBonusTypeVo Reward(const char* key, ERewardType type, int32_t skillId, int32_t freeLevel, int32_t paidLevel) {
    MewBonusTypeVo reward;
    reward.Key = key;
    reward.Type = type;
    reward.SkillId = skillId;
    reward.FreeSkillLevel = freeLevel;
    reward.PaidSkillLevel = paidLevel;
    return reward;
}

// Free, tutorial and paid levels all differ, so reading the wrong one shows.
std::shared_ptr<GameplayBonusesDatabase> TinyTable() {
    GameplayBonusesVo bonuses;
    // The order matters: two income rewards follow a drop reward, so skill 12 at level 4 shows
    // that the type picks the reward and that the first match wins over skill 13.
    bonuses.MewBonus.MewBonusTypes = {Reward("drop", ERewardType::UnitsDrop, 11, 1, 2),
                                      Reward("income", ERewardType::IncomeBoost, 12, 3, 4),
                                      Reward("income2", ERewardType::IncomeBoost, 13, 5, 6)};
    bonuses.SpeedBonus.SpeedBonusSkillId = 20;
    bonuses.SpeedBonus.SpeedBonusFreeSkillLevel = 7;
    bonuses.SpeedBonus.SpeedBonusTutorialSkillLevel = 8;
    bonuses.SpeedBonus.SpeedBonusPaidSkillLevel = 9;
    auto table = std::make_shared<GameplayBonusesDatabase>();
    table->SetBonuses(bonuses);
    return table;
}

TEST(AuraBonusSkillsTest, AurasBecomeTheFirstIncomeRewardAndTheSpeedBonusAtTheirPaidLevels) {
    AuraBonusSkills skills(TinyTable());
    BonusSkill income = skills.IncomeBoostSkill();
    EXPECT_EQ(income.SkillId, 12);
    EXPECT_EQ(income.SkillLevel, 4);
    BonusSkill speed = skills.SpeedBoostSkill();
    EXPECT_EQ(speed.SkillId, 20);
    EXPECT_EQ(speed.SkillLevel, 9);
}

TEST(AuraBonusSkillsTest, ATableRefilledAfterConstructionIsTheOneRead) {
    auto table = TinyTable();
    AuraBonusSkills skills(table);
    GameplayBonusesVo refilled;
    refilled.MewBonus.MewBonusTypes = {Reward("income", ERewardType::IncomeBoost, 30, 1, 31)};
    refilled.SpeedBonus.SpeedBonusSkillId = 40;
    refilled.SpeedBonus.SpeedBonusPaidSkillLevel = 41;
    // Refills the same table object that the look-ups already hold. Values copied at construction
    // would still answer 12 and 9 instead of 30 and 41.
    table->SetBonuses(refilled);
    EXPECT_EQ(skills.IncomeBoostSkill().SkillId, 30);
    EXPECT_EQ(skills.SpeedBoostSkill().SkillLevel, 41);
}

TEST(AuraBonusSkillsTest, AnIncomeAuraWithoutAnIncomeRewardStopsTheMigrationWithTheLookUpsMessage) {
    GameplayBonusesVo noIncome;
    noIncome.MewBonus.MewBonusTypes = {Reward("drop", ERewardType::UnitsDrop, 11, 1, 2)};
    auto table = std::make_shared<GameplayBonusesDatabase>();
    table->SetBonuses(noIncome);
    PlayerProfileSerialization serialization(
        std::make_shared<PlayerProfileWriter>(std::make_shared<testing::ScriptedEntityGroups>()),
        std::make_shared<testing::ManualTimeProvider>(1000 * 1000), std::make_shared<AuraBonusSkills>(table));

    PlayerMigratable speedOnly;
    // Type 0 is the speed aura, so the income look-up that would throw on this table is not
    // needed.
    serialization.DeseializeProfile(speedOnly, R"({"__version":2,"Auras":[{"Type":0,"EndTime":5}]})");
    ASSERT_EQ(speedOnly.Skills.size(), 1u) << "a speed aura needs no flying-bonus reward";

    PlayerMigratable document;
    try {
        serialization.DeseializeProfile(document, R"({"__version":2,"Auras":[{"Type":1,"EndTime":5}]})");
        FAIL() << "migrated without an income reward";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[MewBonusVo] Reward with type: IncomeBoost not found");
    }
    // The text says version 2, so a 0 here shows that the error came before any member was filled.
    EXPECT_EQ(document.Version, 0) << "nothing is filled";
}

}  // namespace
}  // namespace tindrel
