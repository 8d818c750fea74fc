/*
 * Checks an entity's component slots, its events, its pooling and its life cycle. Adding,
 * replacing and removing components raises the entity's events and moves old instances into the
 * context's pool for that slot, from which later additions draw. Destroy empties the entity first
 * and tells its listeners afterwards, and the object can be reused once the last owner has
 * released it. The tests compare instance addresses, pool sizes and event logs to follow these
 * steps.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

using L = TestComponentsLookup;

TEST(EntityTest, SlotMisuseIsRefused) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddId(1);
    try {
        // The refused call must leave the slot as it was, so the value is still 1 afterwards. The
        // brackets in the message list the components the entity holds.
        entity->AddId(2);
        FAIL() << "adding into a taken slot must throw";
    } catch (const EcsException& e) {
        EXPECT_EQ(e.Message(), "[Entity] Cannot add component 'Id' to Test entity 0 (Id): it already holds one!");
    }
    EXPECT_EQ(entity->id()->Value, 1);
    EXPECT_THROW(entity->RemoveName(), EcsException);
    // Slots are numbered from 0, so TotalComponents is the first index past the end. A bad index
    // has its own exception type, unlike an empty or taken slot.
    EXPECT_THROW(entity->GetComponent(L::TotalComponents), core::ArgumentOutOfRangeException);
}

TEST(EntityTest, ReplaceAddsWhenAbsentAndAnnouncesOtherwise) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    // The number in each logged line is the slot of Id and not the value, which is why replacing 1
    // with 2 logs "replaced 1".
    std::vector<std::string> events;
    entity->OnComponentAdded.Subscribe([&](Entity&, int i, IComponent*) { events.push_back("added " + std::to_string(i)); });
    entity->OnComponentReplaced.Subscribe(
        [&](Entity&, int i, IComponent*, IComponent*) { events.push_back("replaced " + std::to_string(i)); });
    entity->OnComponentRemoved.Subscribe([&](Entity&, int i, IComponent*) { events.push_back("removed " + std::to_string(i)); });

    entity->ReplaceId(1);
    entity->ReplaceId(2);
    // Replacing with nullptr removes the held component, and listeners hear a removal and not a
    // replacement.
    entity->ReplaceComponent(L::Id, nullptr);
    entity->ReplaceComponent(L::Id, nullptr);  // nothing held, nothing given: no event

    EXPECT_EQ(events, (std::vector<std::string>{"added 1", "replaced 1", "removed 1"}));
}

TEST(EntityTest, RemovedAndReplacedInstancesGoBackToTheirSlotsPool) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    a->AddId(1);
    IdComponent* first = a->id();
    a->ReplaceId(2);
    IdComponent* second = a->id();
    // The new instance is taken before the old one is returned, so a replacement never writes into
    // the instance it is replacing. The pool then holds first; RemoveId puts second on top, and b
    // receives second.
    ASSERT_NE(first, second);
    EXPECT_EQ(context.GetComponentPool(L::Id).size(), 1u);

    a->RemoveId();
    EXPECT_EQ(context.GetComponentPool(L::Id).size(), 2u);
    EXPECT_TRUE(context.GetComponentPool(L::Name).empty());

    // Another entity of the context takes the spares, last returned first.
    TestEntity* b = context.CreateEntity();
    b->AddId(3);
    EXPECT_EQ(b->id(), second);
    EXPECT_EQ(b->id()->Value, 3);
}

// When the old and new instance are the same, putting the old one in the pool would leave it both
// held and free. The next AddPosition could then overwrite this entity's position with 9, 9.
TEST(EntityTest, ReplacingWithTheHeldInstanceAnnouncesButKeepsItOutOfThePool) {
    TestContext context;
    auto& group = context.GetGroup(TestMatcher::Position());
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1, 2);
    std::vector<std::pair<IComponent*, IComponent*>> updates;
    group.OnEntityUpdated.Subscribe([&](Group<TestEntity>&, TestEntity&, int, IComponent* previous, IComponent* next) {
        updates.emplace_back(previous, next);
    });

    auto held = entity->GetSharedComponent(L::Position);
    entity->ReplaceComponent(L::Position, held);

    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].first, held.get());
    EXPECT_EQ(updates[0].second, held.get());
    EXPECT_TRUE(context.GetComponentPool(L::Position).empty());
    // A later creation must not hand out the instance the entity still holds.
    TestEntity* other = context.CreateEntity();
    other->AddPosition(9, 9);
    EXPECT_NE(other->position(), entity->position());
    EXPECT_EQ(entity->position()->X, 1);
}

TEST(EntityTest, FlagSetToItsStateChangesNothingAndPrefersThePoolsSpare) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    int events = 0;
    entity->OnComponentAdded.Subscribe([&](Entity&, int, IComponent*) { ++events; });
    entity->OnComponentRemoved.Subscribe([&](Entity&, int, IComponent*) { ++events; });

    // The flag is already off, so nothing happens. Later calls raise three events in all: on, off,
    // and on again.
    entity->isDestroyed(false);
    EXPECT_EQ(events, 0);
    entity->isDestroyed(true);
    entity->isDestroyed(true);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(entity->GetComponent(L::Destroyed), TestEntity::destroyedComponent().get());

    entity->isDestroyed(false);
    ASSERT_EQ(context.GetComponentPool(L::Destroyed).size(), 1u);  // the shared instance, as a spare
    auto spare = std::make_shared<DestroyedComponent>();
    // Swaps the pooled shared instance for a distinct one, so the next check can tell the pool's
    // spare from the shared instance.
    entity->GetComponentPool(L::Destroyed).back() = spare;
    entity->isDestroyed(true);
    EXPECT_EQ(entity->GetComponent(L::Destroyed), spare.get());
    EXPECT_EQ(events, 3);
}

TEST(EntityTest, DestroyEmptiesAndDisablesBeforeTellingListeners) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddId(1);
    entity->AddName("a");
    std::vector<int> removed;
    entity->OnComponentRemoved.Subscribe([&](Entity&, int i, IComponent*) { removed.push_back(i); });
    // Both variables start with values the checks below reject, so the test also fails if the
    // destroy handler never runs.
    bool sawEnabled = true;
    int componentsSeen = -1;
    entity->OnDestroyEntity.Subscribe([&](Entity& e) {
        sawEnabled = e.isEnabled();
        componentsSeen = static_cast<int>(e.GetComponentIndices().size());
    });

    entity->Destroy();

    // Component removal is announced during Destroy, so removal listeners must stay subscribed
    // until the slots are empty.
    EXPECT_EQ(removed, (std::vector<int>{L::Id, L::Name}));
    EXPECT_FALSE(sawEnabled);
    EXPECT_EQ(componentsSeen, 0);
    EXPECT_EQ(context.GetComponentPool(L::Id).size(), 1u);
    EXPECT_THROW(entity->AddId(2), EcsException);
    EXPECT_THROW(entity->Destroy(), EcsException);
}

TEST(EntityTest, RetainAndReleaseTrackOwners) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    int owner = 0;
    int stranger = 0;
    EXPECT_EQ(entity->retainCount(), 1);  // the context

    entity->Retain(&owner);
    // An owner may retain once, and someone who never retained cannot release. Both refusals leave
    // the count at 2: the context and owner.
    EXPECT_THROW(entity->Retain(&owner), EcsException);
    EXPECT_THROW(entity->Release(&stranger), EcsException);
    EXPECT_EQ(entity->retainCount(), 2);

    int released = 0;
    // The handler has to survive Destroy, since the owner's release comes later. Over both steps
    // it must be called once.
    entity->OnEntityReleased.Subscribe([&](Entity&) { ++released; });
    // Gives up the context's hold and leaves owner's as the last one.
    entity->Destroy();
    // Destroyed but still held: not reused yet.
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    EXPECT_NE(context.CreateEntity(), entity);

    entity->Release(&owner);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity);
}

}  // namespace
}  // namespace tindrel::testing
