/*
 * Tests Contexts as a whole: the shared instance, the fixed list of contexts, the reset, and the
 * primary indices that find an entity by its key. The indices are registered while a Contexts is
 * constructed, so a test can add keys and look them up at once. The index tests follow a key
 * through its life: added, refused to a second entity, moved by a replacement, and freed when the
 * component or the entity goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "platform/ecs/EcsException.h"

namespace tindrel {
namespace {

// The shared instance is state of the whole process, so this test leaves a fresh one behind for
// any test that runs after it.
TEST(ContextsTest, SharedInstanceIsMadeOnceAndCanBeReplaced) {
    Contexts& first = Contexts::sharedInstance();
    EXPECT_EQ(&Contexts::sharedInstance(), &first);
    auto replacement = std::make_shared<Contexts>();
    // From here on first must not be used, as nothing in this test keeps the earlier instance
    // alive once it is replaced.
    Contexts::sharedInstance(replacement);
    EXPECT_EQ(&Contexts::sharedInstance(), replacement.get());
    Contexts::sharedInstance(nullptr);  // the next read makes a fresh one
    // The local shared_ptr still holds the replacement, so a new instance can't land on the same
    // address and make this comparison fail by chance.
    EXPECT_NE(&Contexts::sharedInstance(), replacement.get());
}

TEST(ContextsTest, AllContextsIsAFreshListInTheFixedOrder) {
    Contexts contexts;
    std::vector<ecs::IContext*> all = contexts.allContexts();
    std::vector<std::string> names;
    for (ecs::IContext* context : all) names.push_back(context->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Action", "Card", "Command", "Game", "Item", "Jackpot", "Lootbox",
                                                "Parameter", "Skill"}));
    // Emptying the returned vector must not reach the Contexts, so the next call has nine entries
    // again. Only the list is new; its pointers lead to the same contexts, as position 1 shows for
    // the card context.
    all.clear();
    EXPECT_EQ(contexts.allContexts().size(), 9u);
    EXPECT_EQ(contexts.allContexts()[1], &contexts.card());
}

// One entity holds an indexed key and the other only a flag, so the reset has to clear an index as
// well as the entities themselves.
TEST(ContextsTest, ResetEmptiesEveryContextAndRestartsCreationIndices) {
    Contexts contexts;
    contexts.card().CreateEntity()->AddId(7);
    contexts.command().CreateEntity()->isSaveGame(true);
    contexts.Reset();
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.card(), 7), nullptr);
    for (ecs::IContext* context : contexts.allContexts()) {
        EXPECT_EQ(context->count(), 0) << context->name();
        EXPECT_EQ(context->creationIndex(), 0) << context->name();
    }
    // The indices stay registered and fill again.
    CardEntity* card = contexts.card().CreateEntity();
    EXPECT_EQ(card->creationIndex(), 0);
    // Key 7 was taken before the reset. If the index still held the old entity, adding it again
    // would be refused.
    card->AddId(7);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.card(), 7), card);
}

// One row per primary index: how an entity gets a key and how it is looked up.
struct IndexCase {
    // Serves only as the trace label and has to tell the rows apart, since the index name does
    // not: three rows share "Id" and two share "Uid".
    std::string row;
    std::string indexName;
    std::string keyText;  // how the refusal prints key 1
    // Returns the new entity as the common base class, so one test body serves every context. A
    // key that is already taken makes it throw.
    std::function<ecs::Entity*(Contexts&, int)> add;
    // Gives null when no entity has the key.
    std::function<ecs::Entity*(Contexts&, int)> find;
};

// Each row turns a plain int into its own key type: the int itself, a cast to EParameterType, or a
// Uid. The printed key follows that type, so key 1 reads "1" for ids and parameter types but "Uid
// #1" for uids.
std::vector<IndexCase> IndexCases() {
    return {
        {"card Id", "Id", "1",
         [](Contexts& c, int k) -> ecs::Entity* { auto* e = c.card().CreateEntity(); e->AddId(k); return e; },
         [](Contexts& c, int k) -> ecs::Entity* { return ContextsExtensions::GetEntityWithId(c.card(), k); }},
        {"skill Id", "Id", "1",
         [](Contexts& c, int k) -> ecs::Entity* { auto* e = c.skill().CreateEntity(); e->AddId(k); return e; },
         [](Contexts& c, int k) -> ecs::Entity* { return ContextsExtensions::GetEntityWithId(c.skill(), k); }},
        {"lootbox Id", "Id", "1",
         [](Contexts& c, int k) -> ecs::Entity* { auto* e = c.lootbox().CreateEntity(); e->AddId(k); return e; },
         [](Contexts& c, int k) -> ecs::Entity* { return ContextsExtensions::GetEntityWithId(c.lootbox(), k); }},
        {"parameter Type", "Type", "1",
         [](Contexts& c, int k) -> ecs::Entity* {
             auto* e = c.parameter().CreateEntity();
             e->AddType(static_cast<EParameterType>(k));
             return e;
         },
         [](Contexts& c, int k) -> ecs::Entity* {
             return ContextsExtensions::GetEntityWithType(c.parameter(), static_cast<EParameterType>(k));
         }},
        {"skill Uid", "Uid", "Uid #1",
         [](Contexts& c, int k) -> ecs::Entity* { auto* e = c.skill().CreateEntity(); e->AddUid(Uid(k)); return e; },
         [](Contexts& c, int k) -> ecs::Entity* { return ContextsExtensions::GetEntityWithUid(c.skill(), Uid(k)); }},
        {"jackpot Uid", "Uid", "Uid #1",
         [](Contexts& c, int k) -> ecs::Entity* { auto* e = c.jackpot().CreateEntity(); e->AddUid(Uid(k)); return e; },
         [](Contexts& c, int k) -> ecs::Entity* { return ContextsExtensions::GetEntityWithUid(c.jackpot(), Uid(k)); }},
    };
}

TEST(ContextsTest, EachPrimaryIndexFindsByKeyAndRefusesASecondEntityWithTheKey) {
    for (const IndexCase& c : IndexCases()) {
        SCOPED_TRACE(c.row);
        Contexts contexts;
        ecs::Entity* first = c.add(contexts, 1);
        EXPECT_EQ(c.find(contexts, 1), first);
        EXPECT_EQ(c.find(contexts, 2), nullptr);

        // Caught by hand and not with EXPECT_THROW because the message is checked too; ADD_FAILURE
        // covers the case where nothing is thrown.
        try {
            c.add(contexts, 1);
            ADD_FAILURE() << "a second entity with key 1 was accepted";
        } catch (const ecs::EcsException& error) {
            const std::string prefix = "[PrimaryEntityIndex] The index \"" + c.indexName +
                                       "\" already has an entity for the key " + c.keyText + ":";
            // With position 0, rfind can match only at the start, so this is a starts-with check.
            // Whatever follows the colon is left open.
            EXPECT_EQ(error.Message().rfind(prefix, 0), 0u) << error.Message();
        }
        EXPECT_EQ(c.find(contexts, 1), first);

        // Once the holder is gone the key is free again.
        first->Destroy();
        EXPECT_EQ(c.find(contexts, 1), nullptr);
        // Key 2 was looked up earlier and gave null; that failed lookup must not keep a new entity
        // from taking the key.
        ecs::Entity* second = c.add(contexts, 2);
        EXPECT_EQ(c.find(contexts, 2), second);
    }
}

TEST(ContextsTest, ASkillIsFoundByIdAndByUidUntilItsUidGoes) {
    Contexts contexts;
    SkillEntity* skill = contexts.skill().CreateEntity();
    skill->AddUid(Uid(40));
    skill->AddId(3);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.skill(), 3), skill);
    EXPECT_EQ(ContextsExtensions::GetEntityWithUid(contexts.skill(), Uid(40)), skill);

    // Each index follows its own component, so dropping the uid ends only the lookup by uid and
    // leaves the one by id working.
    skill->RemoveUid();
    EXPECT_EQ(ContextsExtensions::GetEntityWithUid(contexts.skill(), Uid(40)), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.skill(), 3), skill);

    // Replacing the key moves the entity to the new key.
    skill->ReplaceId(4);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.skill(), 3), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.skill(), 4), skill);
}

TEST(ContextsTest, IndicesAreRegisteredOnceUnderTheirNames) {
    Contexts contexts;
    EXPECT_NO_THROW(contexts.card().GetEntityIndex(Contexts::Id));
    EXPECT_NO_THROW(contexts.parameter().GetEntityIndex(Contexts::Type));
    EXPECT_NO_THROW(contexts.skill().GetEntityIndex(Contexts::Uid));
    // The item context has no Id index, and asking for one throws; it does not give back null.
    EXPECT_THROW(contexts.item().GetEntityIndex(Contexts::Id), ecs::EcsException);
    // Construction has already registered the indices, so a second run meets names that are taken.
    EXPECT_THROW(contexts.InitializeEntityIndices(), ecs::EcsException);
}

}  // namespace
}  // namespace tindrel
