/*
 * Covers the generated members of entities and matchers: adding, replacing, removing and reading
 * components, and setting flags. Component interfaces shared by several entity classes are used
 * through base pointers, so one loop serves all of those classes. Flags are watched through
 * groups, whose added and removed events show whether a call changed anything. Matchers are built
 * both from other matchers and from raw indices, and a group then has to follow one of them as
 * components come and go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Game/GameContext.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "platform/ecs/Collector.h"

namespace tindrel {
namespace {

// Each list converts entity pointers to an interface, which compiles only if the entity class
// derives from it, so part of the check is made at build time.
TEST(EntityMembersTest, SharedComponentInterfacesWorkOnEveryEntityClassThatHoldsThem) {
    Contexts contexts;
    CardEntity* card = contexts.card().CreateEntity();
    LootboxEntity* box = contexts.lootbox().CreateEntity();
    SkillEntity* skill = contexts.skill().CreateEntity();
    // The three entities can all use ids 5 and 6 because each lives in a different context with
    // its own Id index.
    for (IIdEntity* entity : std::vector<IIdEntity*>{card, box, skill}) {
        entity->AddId(5);
        entity->ReplaceId(6);
        EXPECT_EQ(entity->id()->Value, 6);
        entity->RemoveId();
        EXPECT_FALSE(entity->hasId());
    }
    for (ITimerTimeLeftEntity* entity : std::vector<ITimerTimeLeftEntity*>{card, box, skill}) {
        entity->ReplaceTimerTimeLeft(9);  // adds when absent
        EXPECT_EQ(entity->timerTimeLeft()->Seconds, 9);
    }
    // Skills are left out here because their context has no Cooldown component.
    for (ICooldownEntity* entity : std::vector<ICooldownEntity*>{card, box}) {
        entity->isCooldown(true);
        EXPECT_TRUE(entity->isCooldown());
    }
    // Eight of the nine contexts hold Destroyed. Parameter does not, so no parameter entity is in
    // the list.
    std::vector<IDestroyedEntity*> destroyed{contexts.action().CreateEntity(), card, contexts.command().CreateEntity(),
                                             contexts.game().CreateEntity(), contexts.item().CreateEntity(),
                                             contexts.jackpot().CreateEntity(), box, skill};
    for (IDestroyedEntity* entity : destroyed) {
        entity->isDestroyed(true);
        EXPECT_TRUE(entity->isDestroyed());
    }
    IUidEntity& jackpotUid = *contexts.jackpot().CreateEntity();
    jackpotUid.AddUid(Uid(3));
    EXPECT_EQ(jackpotUid.uid()->Value, Uid(3));
}

// Fields of one component can be swapped without a compile error when their types convert. Giving
// each argument a different value, such as card 12 and amount 300, makes a swap visible.
TEST(EntityMembersTest, AccessorsTakeTheirFieldsInDeclarationOrder) {
    Contexts contexts;
    CommandEntity* command = contexts.command().CreateEntity();
    command->AddAddCardExperience(12, 300);
    EXPECT_EQ(command->addCardExperience()->CardId, 12);
    EXPECT_EQ(command->addCardExperience()->Amount, 300);
    command->AddJackpotPoolUpdate(1000, 1700000000);
    EXPECT_EQ(command->jackpotPoolUpdate()->Pool, 1000);
    EXPECT_EQ(command->jackpotPoolUpdate()->LastWinTimeS, 1700000000);
    command->AddUseSkill(4, 2);
    EXPECT_EQ(command->useSkill()->Id, 4);
    EXPECT_EQ(command->useSkill()->Level, 2);
    command->AddRefreshLootboxStock(99);
    EXPECT_EQ(command->refreshLootboxStock()->NexUpdateTime, 99);

    SkillEntity* skill = contexts.skill().CreateEntity();
    skill->AddType(ESwitchableSkillType::AutoMerge);
    // The field is itself called Type in this component, where many others use Value.
    EXPECT_EQ(skill->type()->Type, ESwitchableSkillType::AutoMerge);

    // The timer with a kept delta: the generated members write Value alone.
    CardEntity* card = contexts.card().CreateEntity();
    card->AddCoachActivityTimer(77);
    card->coachActivityTimer()->SetTimeDelta(5);
    // The delta of 5 is set before the replacement, and the value must still read exactly 78,
    // neither 83 nor 73.
    card->ReplaceCoachActivityTimer(78);
    EXPECT_EQ(card->coachActivityTimer()->Value, 78);
}

// Every flag of every context: setting it to the value it has raises no group event.
struct FlagCase {
    std::string name;
    // Hides the entity class, so flags of all contexts fit in one table. The result is added to
    // the caller's counter.
    std::function<void(Contexts&, int& events)> run;
};

// Sets a flag on a new entity to false, true, true, false, false and counts the group events. Only
// the second and the fourth call change anything, so events rises by 2. Getter and setter share
// one name, so callers pass the same expression twice, and the two member pointer types here
// choose the overload: the const one returning bool first, the one taking bool second.
template <class TContext, class TEntity>
void CountFlagEvents(TContext& context, const ecs::Matcher& matcher, bool (TEntity::*get)() const,
                     void (TEntity::*set)(bool), int& events) {
    // Bound by reference, so the handlers land on the context's own group.
    auto& group = context.GetGroup(matcher);
    // The handlers stay subscribed after this function returns and hold events by reference, so
    // the caller's counter must be alive whenever the group raises an event.
    group.OnEntityAdded.Subscribe([&](auto&, auto&, int, ecs::IComponent*) { ++events; });
    group.OnEntityRemoved.Subscribe([&](auto&, auto&, int, ecs::IComponent*) { ++events; });
    TEntity* entity = context.CreateEntity();
    (entity->*set)(false);  // already false
    (entity->*set)(true);
    (entity->*set)(true);  // already true
    // Checked halfway, while the flag is on. Without it, a setter that raised events but never
    // stored the flag could go unnoticed.
    EXPECT_TRUE((entity->*get)());
    (entity->*set)(false);
    (entity->*set)(false);
}

TEST(EntityMembersTest, AFlagSetToItsCurrentValueChangesNothing) {
    std::vector<FlagCase> cases{
        {"Action Destroyed", [](Contexts& c, int& n) { CountFlagEvents(c.action(), ActionMatcher::Destroyed(), &ActionEntity::isDestroyed, &ActionEntity::isDestroyed, n); }},
        {"Card Active", [](Contexts& c, int& n) { CountFlagEvents(c.card(), CardMatcher::Active(), &CardEntity::isActive, &CardEntity::isActive, n); }},
        {"Card Selected", [](Contexts& c, int& n) { CountFlagEvents(c.card(), CardMatcher::Selected(), &CardEntity::isSelected, &CardEntity::isSelected, n); }},
        {"Command SaveGame", [](Contexts& c, int& n) { CountFlagEvents(c.command(), CommandMatcher::SaveGame(), &CommandEntity::isSaveGame, &CommandEntity::isSaveGame, n); }},
        {"Command CheckLootboxesAmount", [](Contexts& c, int& n) { CountFlagEvents(c.command(), CommandMatcher::CheckLootboxesAmount(), &CommandEntity::isCheckLootboxesAmount, &CommandEntity::isCheckLootboxesAmount, n); }},
        {"Command UnselectCoach", [](Contexts& c, int& n) { CountFlagEvents(c.command(), CommandMatcher::UnselectCoach(), &CommandEntity::isUnselectCoach, &CommandEntity::isUnselectCoach, n); }},
        {"Game Active", [](Contexts& c, int& n) { CountFlagEvents(c.game(), GameMatcher::Active(), &GameEntity::isActive, &GameEntity::isActive, n); }},
        {"Item Currency", [](Contexts& c, int& n) { CountFlagEvents(c.item(), ItemMatcher::Currency(), &ItemEntity::isCurrency, &ItemEntity::isCurrency, n); }},
        {"Jackpot JackpotWinner", [](Contexts& c, int& n) { CountFlagEvents(c.jackpot(), JackpotMatcher::JackpotWinner(), &JackpotEntity::isJackpotWinner, &JackpotEntity::isJackpotWinner, n); }},
        {"Lootbox Free", [](Contexts& c, int& n) { CountFlagEvents(c.lootbox(), LootboxMatcher::Free(), &LootboxEntity::isFree, &LootboxEntity::isFree, n); }},
        {"Skill Apply", [](Contexts& c, int& n) { CountFlagEvents(c.skill(), SkillMatcher::Apply(), &SkillEntity::isApply, &SkillEntity::isApply, n); }},
        {"Skill Unique", [](Contexts& c, int& n) { CountFlagEvents(c.skill(), SkillMatcher::Unique(), &SkillEntity::isUnique, &SkillEntity::isUnique, n); }},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New contexts and a new counter for each row keep the events of one flag out of the count
        // for the next.
        Contexts contexts;
        int events = 0;
        c.run(contexts, events);
        EXPECT_EQ(events, 2);  // one added, one removed
    }
}

TEST(EntityMembersTest, MatchersAreBuiltOnceAndPrintWithComponentNames) {
    // Compares addresses, so an accessor that built an equal matcher on every call would fail.
    EXPECT_EQ(&CardMatcher::Experience(), &CardMatcher::Experience());
    EXPECT_NE(CardMatcher::Experience().ToString().find("Experience"), std::string::npos);
    // One side names the components through matchers and the other through indices, in the
    // opposite order. Equality must depend on neither.
    EXPECT_EQ(CardMatcher::AllOf({CardMatcher::Id(), CardMatcher::Timer()}),
              CardMatcher::AllOf({CardComponentsLookup::Timer, CardComponentsLookup::Id}));
    EXPECT_NE(CardMatcher::AllOf({CardComponentsLookup::Timer}).ToString().find("Timer"), std::string::npos);

    // A group over a composed matcher sees the entities it describes.
    Contexts contexts;
    // The group is requested before the skill exists, so its count has to change through the
    // component calls that follow.
    auto& running = contexts.skill().GetGroup(
        SkillMatcher::AllOf({SkillMatcher::Id(), SkillMatcher::Apply(), SkillMatcher::Timer()})
            .NoneOf({SkillComponentsLookup::Destroyed}));
    SkillEntity* skill = contexts.skill().CreateEntity();
    skill->AddId(1);
    skill->AddTimer(10);
    // Id and Timer alone do not match; Apply is the last of the three required components.
    skill->isApply(true);
    EXPECT_EQ(running.count(), 1);
    // All three required components are still present, but the NoneOf part takes the skill out of
    // the group.
    skill->isDestroyed(true);
    EXPECT_EQ(running.count(), 0);
    // AnyOf has to ignore order and source in the same way as AllOf above.
    EXPECT_EQ(SkillMatcher::AnyOf({SkillMatcher::Timer(), SkillMatcher::TimerTimeLeft()}),
              SkillMatcher::AnyOf({SkillComponentsLookup::TimerTimeLeft, SkillComponentsLookup::Timer}));
}

}  // namespace
}  // namespace tindrel
