/*
 * Checks what the entity factories put on a new card, lootbox, currency item, parameter and skill,
 * and how a card's state change rewrites its other components. Every test works on Contexts it
 * builds itself, so the primary indices start empty and the same ids can be used again from test
 * to test. Settings rows come from two small builders, pass through a Create call and are read
 * back from the entity or through the ContextsExtensions lookups. Other tests cover order and
 * failure: the state is replaced after the other components, and a refused call leaves neither a
 * half-changed card nor an extra entity.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ecs/factories/CardExtensions.h"
#include "ecs/factories/ItemExtensions.h"
#include "ecs/factories/LootboxExtensions.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"

namespace tindrel {
namespace {

// The name is built from the id, so row 7 is called "Coach7". The map level 3 is what the tests
// expect back as adventureMapLevelToAccess, and the maximum level 5 comes back as maxLevel.
CardSettingsVo CoachRow(int32_t id) {
    CardSettingsVo row;
    row.Id = id;
    row.Name = "Coach" + std::to_string(id);
    row.Type = ECardType::Coach;
    row.Rarity = ECardRarity::Epic;
    row.MaxLevel = 5;
    row.RequiredMapLevel = 3;
    return row;
}

// Only the id and the cooldown vary, because the free flag is expected to follow the cooldown.
// MaxAvailable of 3 is expected back twice, as the stock limit and as the starting stock.
LootboxSettingsVo LootboxRow(int32_t id, int64_t cooldown) {
    LootboxSettingsVo row;
    row.Id = id;
    row.Name = "Box";
    // No assertion here reads a box's rarity, so a value-initialised one is enough.
    row.Rarity = ELootboxRarity{};
    row.Price = 40;
    row.Cooldown = cooldown;
    row.MaxAvailable = 3;
    return row;
}

TEST(EntityFactoriesTest, ACardStartsUnavailableWithItsLocationRequirement) {
    Contexts contexts;
    CardEntity* card = CardExtensions::CreateCard(contexts.card(), CoachRow(7));
    EXPECT_EQ(card->id()->Value, 7);
    EXPECT_EQ(card->name()->Value, "Coach7");
    EXPECT_EQ(card->type()->Value, ECardType::Coach);
    EXPECT_EQ(card->rarity()->Value, ECardRarity::Epic);
    EXPECT_EQ(card->maxLevel()->Value, 5);
    EXPECT_EQ(card->state()->Value, ECardState::Unavailable);
    EXPECT_EQ(card->adventureMapLevelToAccess()->Value, 3);
    // The level is absent, not zero, until the card becomes Available, so code that reads level()
    // has to ask hasLevel() first.
    EXPECT_FALSE(card->hasLevel());
    // Getting the very same entity back by id shows that creation also filled the primary index of
    // the card context.
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.card(), 7), card);
}

// Takes one card through both steps. Leaving Unavailable drops the map level requirement, and only
// Available brings level 1 and experience 0, so a card that is merely Accessible has neither a
// requirement nor a level.
TEST(EntityFactoriesTest, UpdateStateMovesACardAlongItsProgression) {
    Contexts contexts;
    CardEntity* card = CardExtensions::CreateCard(contexts.card(), CoachRow(1));
    CardExtensions::UpdateState(*card, ECardState::Accessible);
    EXPECT_EQ(card->state()->Value, ECardState::Accessible);
    EXPECT_FALSE(card->hasAdventureMapLevelToAccess());
    EXPECT_FALSE(card->hasLevel());

    CardExtensions::UpdateState(*card, ECardState::Available);
    EXPECT_EQ(card->state()->Value, ECardState::Available);
    EXPECT_EQ(card->level()->Value, 1);
    EXPECT_EQ(card->experience()->Value, 0);

    // Straight from Unavailable to Available works as well (the recovery step does so).
    CardEntity* other = CardExtensions::CreateCard(contexts.card(), CoachRow(2));
    // The shortcut has to do the work of both steps: remove the requirement that Accessible would
    // have removed, and give the card its first level.
    CardExtensions::UpdateState(*other, ECardState::Available);
    EXPECT_FALSE(other->hasAdventureMapLevelToAccess());
    EXPECT_EQ(other->level()->Value, 1);
}

// The card as a listener of its state sees it at the moment the state is replaced.
struct SeenAtStateChange {
    ECardState state;
    bool hasAccessLevel;
    int32_t level;       // -1: none
    int64_t experience;  // -1: none

    // Memberwise comparison lets one assertion check a whole snapshot. With -1 for an absent
    // component, a missing experience stays distinct from an experience of 0.
    bool operator==(const SeenAtStateChange&) const = default;
};

// The subscriber runs while UpdateState is still at work, so a component changed after the state
// would appear in the snapshot with its old value. For a step to Available the snapshot must
// already hold no access level, level 1 and experience 0.
TEST(EntityFactoriesTest, UpdateStateReplacesTheStateLastSoListenersSeeTheWholeCard) {
    struct Case {
        const char* name;
        std::vector<ECardState> steps;
        SeenAtStateChange last;
    };
    // The last row repeats Accessible: the second call finds no access level left to remove and
    // still has to replace the state.
    const Case cases[] = {
        {"unavailable only sets the state", {ECardState::Unavailable}, {ECardState::Unavailable, true, -1, -1}},
        {"accessible", {ECardState::Accessible}, {ECardState::Accessible, false, -1, -1}},
        {"available", {ECardState::Available}, {ECardState::Available, false, 1, 0}},
        {"accessible again", {ECardState::Accessible, ECardState::Accessible}, {ECardState::Accessible, false, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contexts contexts;
        CardEntity* card = CardExtensions::CreateCard(contexts.card(), CoachRow(1));
        std::vector<SeenAtStateChange> seen;
        // Subscribed after CreateCard, so only the steps are recorded. The lambda holds card and
        // seen by reference, and both must outlive the calls below.
        card->OnComponentReplaced.Subscribe([&](ecs::Entity&, int index, ecs::IComponent*, ecs::IComponent*) {
            // The event covers every component of the card, so the filter keeps the count to state
            // replacements alone.
            if (index != CardComponentsLookup::State) return;
            seen.push_back({card->state()->Value, card->hasAdventureMapLevelToAccess(),
                            card->hasLevel() ? card->level()->Value : -1,
                            card->hasExperience() ? card->experience()->Value : -1});
        });
        for (ECardState step : c.steps) CardExtensions::UpdateState(*card, step);
        // An ASSERT, because seen.back() on an empty vector would be undefined. Two Accessible
        // steps must give two snapshots, so setting the present state again still notifies
        // listeners.
        ASSERT_EQ(seen.size(), c.steps.size()) << "one replacement per call, changed or not";
        EXPECT_EQ(seen.back(), c.last);
    }
}

// The value has to be refused before anything is touched. If the access level were removed ahead
// of the check, the last assertion would fail although the state itself had stayed Unavailable.
TEST(EntityFactoriesTest, UpdateStateRefusesAValueOutsideTheStatesAndLeavesTheCard) {
    Contexts contexts;
    CardEntity* card = CardExtensions::CreateCard(contexts.card(), CoachRow(1));
    try {
        CardExtensions::UpdateState(*card, static_cast<ECardState>(9));
        ADD_FAILURE() << "state 9 must be refused";
    } catch (const core::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("Unknown card state"), std::string::npos);
    }
    EXPECT_EQ(card->state()->Value, ECardState::Unavailable);
    EXPECT_TRUE(card->hasAdventureMapLevelToAccess());
}

// Both boxes share price and stock and differ only in id and cooldown: 0 gives a paid box,
// 3'600'000 a free one. The amount starts at 0 while the available stock starts at its limit of 3,
// so the two are separate counters.
TEST(EntityFactoriesTest, ALootboxStartsInFullStockAndIsFreeOnlyWithACooldown) {
    Contexts contexts;
    LootboxEntity* paid = LootboxExtensions::CreateLootbox(contexts.lootbox(), LootboxRow(1, 0));
    LootboxEntity* free = LootboxExtensions::CreateLootbox(contexts.lootbox(), LootboxRow(2, 3'600'000));
    EXPECT_EQ(paid->price()->Value, 40);
    EXPECT_EQ(paid->maxInStock()->Value, 3);
    EXPECT_EQ(paid->availableInStock()->Value, 3);
    EXPECT_EQ(paid->amount()->Value, 0);
    EXPECT_FALSE(paid->isFree());
    EXPECT_TRUE(free->isFree());
}

TEST(EntityFactoriesTest, CurrencyParameterAndSkillCarryWhatTheyAreMadeWith) {
    Contexts contexts;
    // The amount has 21 digits, more than a 64-bit integer can hold, so it comes back whole only
    // if no step narrows it. That is also why it is built from a string.
    ItemEntity* soft = ItemExtensions::CreateCurrency(contexts.item(), ECurrencyType::Soft, mpz_class("123456789012345678901"));
    EXPECT_TRUE(soft->isCurrency());
    EXPECT_EQ(soft->currencyType()->Value, ECurrencyType::Soft);
    EXPECT_EQ(soft->currencyAmount()->Value, mpz_class("123456789012345678901"));

    // 1.5 has an exact binary form, so the comparison below does not depend on rounding.
    ParameterEntity* speed = ParameterExtensions::CreateParameter(contexts.parameter(), EParameterType::Speed, 0, BigDecimal(1.5));
    EXPECT_EQ(ContextsExtensions::GetEntityWithType(contexts.parameter(), EParameterType::Speed), speed);
    EXPECT_EQ(speed->multiplier()->Value, BigDecimal(1.5));

    // The caller passes no uid, so CreateSkill has to supply one, and a different one for each
    // skill. The arguments 30 and 2 are read back below as id and level.
    SkillEntity* first = SkillExtension::CreateSkill(contexts.skill(), 30, 2, ESkillStrategy::DefaultLimited);
    SkillEntity* second = SkillExtension::CreateSkill(contexts.skill(), 31, 1, ESkillStrategy::Default);
    EXPECT_NE(first->uid()->Value, second->uid()->Value);
    EXPECT_EQ(ContextsExtensions::GetEntityWithUid(contexts.skill(), first->uid()->Value), first);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.skill(), 30), first);
    EXPECT_EQ(first->level()->Value, 2);
    EXPECT_EQ(first->strategy()->Value, ESkillStrategy::DefaultLimited);
}

// Runs the same create function twice on one Contexts. The second call must throw, and the count
// must then be 1: an entity created before its key was refused and not removed again would make it
// 2. The final lookup shows that the first entity kept its place in the index.
TEST(EntityFactoriesTest, ADuplicateKeyIsRefusedWithoutLeavingAStrayEntity) {
    struct Case {
        const char* name;
        // Gives the context as the common interface, so count() can be read without knowing the
        // entity class. The lambdas spell out the reference return type, since a deduced one would
        // be a value.
        std::function<ecs::IContext&(Contexts&)> context;
        std::function<void(Contexts&)> create;
        std::function<bool(Contexts&)> firstStillIndexed;
    };
    // Each create function has its key built in, which is what makes the second call a duplicate:
    // 4 for cards, boxes and skills, Income for parameters.
    const Case cases[] = {
        {"card", [](Contexts& c) -> ecs::IContext& { return c.card(); },
         [](Contexts& c) { CardExtensions::CreateCard(c.card(), CoachRow(4)); },
         [](Contexts& c) { return ContextsExtensions::GetEntityWithId(c.card(), 4) != nullptr; }},
        {"lootbox", [](Contexts& c) -> ecs::IContext& { return c.lootbox(); },
         [](Contexts& c) { LootboxExtensions::CreateLootbox(c.lootbox(), LootboxRow(4, 0)); },
         [](Contexts& c) { return ContextsExtensions::GetEntityWithId(c.lootbox(), 4) != nullptr; }},
        {"parameter", [](Contexts& c) -> ecs::IContext& { return c.parameter(); },
         [](Contexts& c) { ParameterExtensions::CreateParameter(c.parameter(), EParameterType::Income, 0, 1); },
         [](Contexts& c) { return ContextsExtensions::GetEntityWithType(c.parameter(), EParameterType::Income) != nullptr; }},
        {"skill", [](Contexts& c) -> ecs::IContext& { return c.skill(); },
         [](Contexts& c) { SkillExtension::CreateSkill(c.skill(), 4, 1, ESkillStrategy::Default); },
         [](Contexts& c) { return ContextsExtensions::GetEntityWithId(c.skill(), 4) != nullptr; }},
    };
    for (const Case& c : cases) {
        Contexts contexts;
        c.create(contexts);
        EXPECT_THROW(c.create(contexts), ecs::EcsException) << c.name;
        EXPECT_EQ(c.context(contexts).count(), 1) << c.name;
        EXPECT_TRUE(c.firstStillIndexed(contexts)) << c.name;
    }
}

}  // namespace
}  // namespace tindrel
