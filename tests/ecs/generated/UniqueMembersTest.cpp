/*
 * Checks the context members for components that one entity at a time may hold. The four Jackpot
 * data components go through the same steps by way of a table of member pointers, while the Card
 * and Game tests cover flags. In both forms the context finds the holder, creates it when needed
 * and destroys it on removal. The tests follow entity counts and pointers to tell a reused entity
 * from a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Game/GameContext.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"

namespace tindrel {
namespace {

// The four unique data components of the Jackpot context, through their context members.
struct UniqueCase {
    // Serves as the trace label and as the part of the expected error texts that names the
    // component.
    std::string name;
    std::string fullClass;
    JackpotEntity* (JackpotContext::*set)(int64_t);
    void (JackpotContext::*replace)(int64_t);
    void (JackpotContext::*remove)();
    bool (JackpotContext::*has)();
    JackpotEntity* (JackpotContext::*entity)();
    // A plain function instead of a member pointer, because the lambdas have to pick Value out of
    // whatever component the accessor gives. They capture nothing, so they convert to this type.
    int64_t (*value)(JackpotContext&);
};

// Gives one row per component. A new unique Jackpot component is covered by adding a row, without
// touching the test that loops over them.
std::vector<UniqueCase> UniqueCases() {
    return {
        {"JackpotActualPool", "Ecs.Jackpot.Components.JackpotActualPoolComponent", &JackpotContext::SetJackpotActualPool,
         &JackpotContext::ReplaceJackpotActualPool, &JackpotContext::RemoveJackpotActualPool,
         &JackpotContext::hasJackpotActualPool, &JackpotContext::jackpotActualPoolEntity,
         [](JackpotContext& c) { return c.jackpotActualPool().Value; }},
        {"JackpotLastWinTimeS", "Ecs.Jackpot.Components.JackpotLastWinTimeSComponent",
         &JackpotContext::SetJackpotLastWinTimeS, &JackpotContext::ReplaceJackpotLastWinTimeS,
         &JackpotContext::RemoveJackpotLastWinTimeS, &JackpotContext::hasJackpotLastWinTimeS,
         &JackpotContext::jackpotLastWinTimeSEntity, [](JackpotContext& c) { return c.jackpotLastWinTimeS().Value; }},
        {"JackpotPool", "Ecs.Jackpot.Components.JackpotPoolComponent", &JackpotContext::SetJackpotPool,
         &JackpotContext::ReplaceJackpotPool, &JackpotContext::RemoveJackpotPool, &JackpotContext::hasJackpotPool,
         &JackpotContext::jackpotPoolEntity, [](JackpotContext& c) { return c.jackpotPool().Value; }},
        {"JackpotPoolIntervalPart", "Ecs.Jackpot.Components.JackpotPoolIntervalPartComponent",
         &JackpotContext::SetJackpotPoolIntervalPart, &JackpotContext::ReplaceJackpotPoolIntervalPart,
         &JackpotContext::RemoveJackpotPoolIntervalPart, &JackpotContext::hasJackpotPoolIntervalPart,
         &JackpotContext::jackpotPoolIntervalPartEntity,
         [](JackpotContext& c) { return c.jackpotPoolIntervalPart().Value; }},
    };
}

// Expects a non-empty text that starts with an ASCII capital, as it shifts the first character
// without checking it: "JackpotPool" becomes "jackpotPool".
std::string LowerFirst(std::string text) {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// Walks one component through its whole life: absent, set, refused second set, replaced, removed,
// removed again and set through Replace.
TEST(UniqueMembersTest, SettingAUniqueComponentTwiceFailsWithItsTextsAndChangesNothing) {
    for (const UniqueCase& c : UniqueCases()) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so the entity counts below concern one component only.
        Contexts contexts;
        JackpotContext& jackpot = contexts.jackpot();
        // The brackets around the member pointer expression are required, since a call binds more
        // tightly than the .* operator.
        EXPECT_FALSE((jackpot.*c.has)());
        EXPECT_EQ((jackpot.*c.entity)(), nullptr);
        EXPECT_THROW(c.value(jackpot), core::InvalidOperationException);

        JackpotEntity* entity = (jackpot.*c.set)(5);
        EXPECT_EQ((jackpot.*c.entity)(), entity);
        EXPECT_EQ(c.value(jackpot), 5);
        // Caught by hand instead of with EXPECT_THROW, because the message and the hint of the
        // exception are compared as well.
        try {
            (jackpot.*c.set)(6);
            ADD_FAILURE() << "a second Set was accepted";
        } catch (const ecs::EcsException& error) {
            EXPECT_EQ(error.Message(),
                      "Could not set " + c.name + "!\nJackpot already has an entity with " + c.fullClass + "!");
            // For JackpotPool the hint names "jackpotPoolEntity" with a small first letter and
            // "context.ReplaceJackpotPool()" with the capital kept.
            EXPECT_EQ(error.Hint(), "You should check if the context already has a " + LowerFirst(c.name) +
                                        "Entity before setting it or use context.Replace" + c.name + "().");
        }
        // The refused set of 6 must leave no trace: still one entity, still the value 5.
        EXPECT_EQ(jackpot.count(), 1);
        EXPECT_EQ(c.value(jackpot), 5);

        (jackpot.*c.replace)(7);
        // Replace changes the value on the same entity, so pointers to it and other components on
        // it stay in place.
        EXPECT_EQ((jackpot.*c.entity)(), entity);
        EXPECT_EQ(c.value(jackpot), 7);

        (jackpot.*c.remove)();
        EXPECT_FALSE((jackpot.*c.has)());
        // Removing the component destroys its entity; a second removal finds nothing and is
        // accepted quietly.
        EXPECT_EQ(jackpot.count(), 0);
        EXPECT_NO_THROW((jackpot.*c.remove)());

        (jackpot.*c.replace)(8);  // with none there, Replace sets
        EXPECT_TRUE((jackpot.*c.has)());
        EXPECT_EQ(c.value(jackpot), 8);
    }
}

TEST(UniqueMembersTest, EachUniqueComponentHasItsOwnEntity) {
    Contexts contexts;
    JackpotContext& jackpot = contexts.jackpot();
    jackpot.SetJackpotPool(0);
    jackpot.SetJackpotActualPool(0);
    jackpot.SetJackpotPoolIntervalPart(0);
    jackpot.SetJackpotLastWinTimeS(0);
    // Four set calls make four entities, even though the values are all 0.
    EXPECT_EQ(jackpot.count(), 4);
    EXPECT_NE(jackpot.jackpotPoolEntity(), jackpot.jackpotActualPoolEntity());
    // After a reset the four Set members succeed again.
    contexts.Reset();
    EXPECT_NO_THROW(jackpot.SetJackpotPool(1));
    // Creation indices start again from 0 after the reset, and the context reference taken before
    // it is still used.
    EXPECT_EQ(jackpot.jackpotPoolEntity()->creationIndex(), 0);
}

// Shows that the flag may be set on an entity directly and then read through the context.
TEST(UniqueMembersTest, TheSelectedCardIsFoundThroughTheContext) {
    Contexts contexts;
    CardContext& cards = contexts.card();
    CardEntity* first = cards.CreateEntity();
    CardEntity* second = cards.CreateEntity();
    EXPECT_EQ(cards.selectedEntity(), nullptr);
    EXPECT_FALSE(cards.isSelected());

    second->isSelected(true);
    EXPECT_EQ(cards.selectedEntity(), second);
    EXPECT_TRUE(cards.isSelected());

    cards.isSelected(true);  // already true: no new entity
    EXPECT_EQ(cards.count(), 2);

    first->isSelected(true);  // two holders: reading the unique entity is an error
    EXPECT_THROW(cards.selectedEntity(), ecs::EcsException);
    // Back to one holder, which the context needs to find the selected card in the call below.
    first->isSelected(false);

    cards.isSelected(false);  // destroys the whole selected card
    // Only the second card is gone; the first one, no longer selected, remains.
    EXPECT_EQ(cards.count(), 1);
    EXPECT_EQ(cards.selectedEntity(), nullptr);
}

TEST(UniqueMembersTest, GameActiveIsSetOnceAndClearedByDestroyingItsEntity) {
    Contexts contexts;
    GameContext& game = contexts.game();
    EXPECT_FALSE(game.isActive());
    game.isActive(true);
    game.isActive(true);
    // The first call creates the entity and the second finds the flag already set, so the count
    // stays at 1.
    EXPECT_EQ(game.count(), 1);
    EXPECT_TRUE(game.activeEntity()->isActive());
    game.isActive(false);
    EXPECT_EQ(game.count(), 0);
    EXPECT_EQ(game.activeEntity(), nullptr);
}

}  // namespace
}  // namespace tindrel
