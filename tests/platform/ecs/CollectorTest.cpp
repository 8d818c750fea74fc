/*
 * Checks how collectors gather entities from group events and hold them until cleared. Entities
 * are changed through their components, the groups raise added or removed events, and the
 * collector records each entity at its first matching event. Tests then read the collected list in
 * order, and use retain counts or object reuse to see whether the collector still holds an entity.
 * Clearing or deactivating the collector empties the list.
 */
#include <gtest/gtest.h>

#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

using L = TestComponentsLookup;

struct CollectCase {
    GroupEvent event;
    std::vector<int> expected;  // ids of the collected entities, in order
};

// a: added; b: added then replaced twice; e: added then removed; d: held before,
// removed; last, b is replaced again: collected once already, it keeps its place.
TEST(CollectorTest, CollectsOncePerEntityInCollectionOrder) {
    // A replacement counts as a removal and an addition, so b appears under Removed although it
    // never loses its Id for good. It comes before e there because its first replacement precedes
    // e's removal: the Removed order is d, b, e, or 4, 2, 3.
    const std::vector<CollectCase> cases{
        {GroupEvent::Added, {1, 2, 3}},
        {GroupEvent::Removed, {4, 2, 3}},
        {GroupEvent::AddedOrRemoved, {4, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        TestContext context;
        TestEntity* d = context.CreateEntity();
        // The Id is added before the collector exists, so the Added case must not list d.
        d->AddId(4);
        auto collector = context.CreateCollector(TestMatcher::Id(), c.event);
        d->RemoveId();
        TestEntity* a = context.CreateEntity();
        a->AddId(1);
        TestEntity* b = context.CreateEntity();
        b->AddId(2);
        b->ReplaceId(2);
        b->ReplaceId(2);
        TestEntity* e = context.CreateEntity();
        e->AddId(3);
        e->RemoveId();
        b->ReplaceId(2);
        std::vector<int> ids;
        for (TestEntity* entity : collector->collectedEntities()) {
            // Entities are recognised by pointer, because d and e no longer have an Id component
            // to read. An unexpected entity would show as 0.
            ids.push_back(entity == a ? 1 : entity == b ? 2 : entity == e ? 3 : entity == d ? 4 : 0);
        }
        EXPECT_EQ(ids, c.expected) << static_cast<int>(c.event);
    }
}

// Many entities, each changed several times, over several collect-and-clear
// rounds: each is collected once per round, in first-change order, and held
// (counted) once.
TEST(CollectorTest, ManyEntitiesAreCollectedOncePerRound) {
    TestContext context;
    auto collector = context.CreateCollector(TestMatcher::Id(), GroupEvent::Added);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 200; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddId(i);
    }
    // The 200 additions above were collected in the order 0, 1, 2 and so on. Left in place, they
    // would fix the order seen in the first round.
    collector->ClearCollectedEntities();
    for (int round = 0; round < 3; ++round) {
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t i = 0; i < entities.size(); ++i) {
                // 7 and 200 share no factor, so i * 7 + round visits each entity once per pass in
                // a scattered order. Round 0 starts 0, 7, 14; round 1 starts 1, 8, 15.
                const size_t pick = (i * 7 + static_cast<size_t>(round)) % entities.size();
                // The value written is the one already held, and the replacement must be announced
                // all the same.
                entities[pick]->ReplaceId(static_cast<int>(pick));
            }
        }
        // Three passes make 600 changes, which must still give 200 entries.
        ASSERT_EQ(collector->count(), 200) << round;
        for (size_t i = 0; i < entities.size(); ++i) {
            const size_t pick = (i * 7 + static_cast<size_t>(round)) % entities.size();
            ASSERT_EQ(collector->collectedEntities()[i], entities[pick]) << round << " " << i;
            ASSERT_EQ(entities[pick]->retainCount(), 2) << "the context and the collector";
        }
        collector->ClearCollectedEntities();
        EXPECT_EQ(entities[0]->retainCount(), 1);
    }
}

TEST(CollectorTest, HoldsWhatItCollectedUntilCleared) {
    TestContext context;
    auto collector = context.CreateCollector(TestMatcher::Id(), GroupEvent::Removed);
    TestEntity* entity = context.CreateEntity();
    entity->AddId(1);
    entity->Destroy();  // leaves the group: collected, held although destroyed
    EXPECT_EQ(collector->count(), 1);
    // The collector's hold keeps the destroyed object out of reuse, so a different object is
    // handed out here. After the clear below, the next creation gets the old object back.
    EXPECT_NE(context.CreateEntity(), entity);
    collector->ClearCollectedEntities();
    EXPECT_EQ(context.CreateEntity(), entity);
}

TEST(CollectorTest, DeactivatedCollectsNothingAndForgets) {
    TestContext context;
    auto collector = context.CreateCollector(TestMatcher::Id());
    context.CreateEntity()->AddId(1);
    collector->Deactivate();
    EXPECT_EQ(collector->count(), 0);
    // Added while the collector is inactive. Activating later does not catch up on entities
    // already in the group, so neither this one nor the first appears in the final list.
    context.CreateEntity()->AddId(2);
    EXPECT_EQ(collector->count(), 0);
    collector->Activate();
    collector->Activate();  // twice: still one subscription, so one entry
    TestEntity* third = context.CreateEntity();
    third->AddId(3);
    EXPECT_EQ(collector->collectedEntities(), std::vector<TestEntity*>{third});
}

TEST(CollectorTest, SeveralTriggers) {
    TestContext context;
    // Two triggers feed one list. Giving named its name is no match, since the Name trigger
    // listens for removals, so withId comes first although named was created earlier.
    auto collector = context.CreateCollector(
        {TriggerOnEvent{TestMatcher::Id(), GroupEvent::Added}, TriggerOnEvent{TestMatcher::Name(), GroupEvent::Removed}});
    TestEntity* named = context.CreateEntity();
    named->AddName("x");
    TestEntity* withId = context.CreateEntity();
    withId->AddId(1);
    named->RemoveName();
    EXPECT_EQ(collector->collectedEntities(), (std::vector<TestEntity*>{withId, named}));
}

}  // namespace
}  // namespace tindrel::testing
