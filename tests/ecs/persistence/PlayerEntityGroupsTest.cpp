/*
 * Checks which entities PlayerEntityGroups picks for saving and what its views contain, and that
 * SkillRecoveryCommands turns saved skill states into command entities. The groups object is built
 * over empty contexts and asked after the entities exist, so its answers must reflect later
 * changes. Optional parts of a view, such as the time left, stay empty when the entity lacks the
 * component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/persistence/PlayerEntityGroups.h"
#include "ecs/persistence/SkillRecoveryCommands.h"

namespace tindrel {
namespace {

// Reduces views to their ids, so one comparison checks both the members of a group and their
// order.
std::vector<int32_t> Ids(const std::vector<CardEntityView>& views) {
    std::vector<int32_t> ids;
    for (const auto& view : views) ids.push_back(view.Id);
    return ids;
}

// Makes a card with nothing but an id; each test adds the flags and timers that decide its group.
CardEntity* Card(Contexts& contexts, int32_t id) {
    CardEntity* card = contexts.card().CreateEntity();
    card->AddId(id);
    return card;
}

TEST(PlayerEntityGroupsTest, SortsCoachesIntoTheThreeSavedGroups) {
    Contexts contexts;
    PlayerEntityGroups groups(contexts);

    CardEntity* activeSelected = Card(contexts, 1);  // just activated: no time left yet, still saved
    activeSelected->isActive(true);
    activeSelected->isSelected(true);
    activeSelected->AddTimer(500);
    // On cooldown with a timer, which puts it in the cooldown group; the time left is carried into
    // the view.
    CardEntity* cooling = Card(contexts, 2);
    cooling->isCooldown(true);
    cooling->AddTimer(600);
    cooling->AddTimerTimeLeft(30);
    CardEntity* selectedFree = Card(contexts, 3);
    selectedFree->isSelected(true);
    // Has the cooldown flag and a timer as card 2 does, but is marked destroyed and must not be
    // saved.
    CardEntity* destroyed = Card(contexts, 4);
    destroyed->isCooldown(true);
    destroyed->AddTimer(700);
    destroyed->isDestroyed(true);
    CardEntity* selectedCooling = Card(contexts, 5);
    selectedCooling->isSelected(true);
    selectedCooling->isCooldown(true);  // no timer: in no group

    // Card 1 is also selected, yet it appears only among the active ones, because the selected
    // group takes cards that are free.
    EXPECT_EQ(Ids(groups.ActiveCoaches()), std::vector<int32_t>{1});
    EXPECT_EQ(Ids(groups.CoachesOnCooldown()), std::vector<int32_t>{2});
    EXPECT_EQ(Ids(groups.SelectedFreeCoaches()), std::vector<int32_t>{3});

    // Copied out, so the view does not depend on how long the returned vector lives.
    const CardEntityView active = groups.ActiveCoaches().front();
    EXPECT_TRUE(active.IsSelected);
    EXPECT_EQ(active.Timer, 500);
    EXPECT_FALSE(active.TimerTimeLeft.has_value());
    EXPECT_EQ(groups.CoachesOnCooldown().front().TimerTimeLeft, 30);
}

TEST(PlayerEntityGroupsTest, GivesRunningTimedSkillsAndLootboxStock) {
    Contexts contexts;
    PlayerEntityGroups groups(contexts);
    SkillEntity* timed = contexts.skill().CreateEntity();
    timed->AddId(8);
    timed->AddLevel(2);
    timed->AddTimer(900);
    timed->isApply(true);
    // Applied like the first skill but without a timer, so it is left out.
    SkillEntity* untimed = contexts.skill().CreateEntity();
    untimed->AddId(9);
    untimed->AddLevel(1);
    untimed->isApply(true);

    LootboxEntity* paid = contexts.lootbox().CreateEntity();
    paid->AddId(1);
    paid->AddAvailableInStock(2);
    paid->AddNextUpdateTime(123456);
    LootboxEntity* free = contexts.lootbox().CreateEntity();
    free->AddId(2);
    free->AddAvailableInStock(1);
    free->isFree(true);

    const auto skills = groups.ActiveSkills();
    // Must stop the test on failure, as the lines below index the first element.
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].Id, 8);
    EXPECT_EQ(skills[0].Level, 2);
    EXPECT_EQ(skills[0].Timer, 900);
    EXPECT_FALSE(skills[0].TimerTimeLeft.has_value());

    const auto lootboxes = groups.LootboxesInStock();
    ASSERT_EQ(lootboxes.size(), 2u);
    EXPECT_EQ(lootboxes[0].AvailableInStock, 2);
    EXPECT_EQ(lootboxes[0].NextUpdateTime, 123456);
    EXPECT_TRUE(lootboxes[1].IsFree);
    // The free lootbox was given no update time, so its view has none, while the first one carries
    // 123456.
    EXPECT_FALSE(lootboxes[1].NextUpdateTime.has_value());
}

// Posts the same state twice to show that commands are not merged by skill id.
TEST(SkillRecoveryCommandsTest, PostsOneCommandPerSavedSkill) {
    Contexts contexts;
    SkillRecoveryCommands commands(contexts.command());
    Serialization::Models::SkillState state;
    state.SkillId = 4;
    state.EndTime = 77;
    commands.RecoverySkill(state);
    commands.RecoverySkill(state);

    ASSERT_EQ(contexts.command().count(), 2);
    CommandEntity* command = contexts.command().GetEntities().front();
    // The command carries this one component and nothing else.
    EXPECT_EQ(command->GetComponentIndices(), std::vector<int>{CommandComponentsLookup::RecoverySkill});
    EXPECT_EQ(command->recoverySkill()->State.SkillId, 4);
    EXPECT_EQ(command->recoverySkill()->State.EndTime, 77);
}

}  // namespace
}  // namespace tindrel
