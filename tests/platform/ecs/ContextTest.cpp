/*
 * Checks how a context numbers, lists, reuses and resets its entities, and how it registers entity
 * indices. Destroyed objects go back to the context and come out again as new entities with a new
 * creation index, unless an owner still holds them. Reset empties the context and sets the
 * numbering back, and the tests follow object pointers to see when reuse happens.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"
#include "platform/ecs/PrimaryEntityIndex.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

TEST(ContextTest, CreationIndexGrowsFromItsStartAndResetSetsItBack) {
    // The second argument is the first creation index. Empty component names are accepted here,
    // whereas a list of the wrong length is refused in the last test.
    Context<TestEntity> context(TestComponentsLookup::TotalComponents, 5, ContextInfo{"Five", {}, {}});
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 5);
    TestEntity* second = context.CreateEntity();
    EXPECT_EQ(second->creationIndex(), 6);

    // A reused object gets the next index, not its old one.
    second->Destroy();
    TestEntity* reused = context.CreateEntity();
    EXPECT_EQ(reused, second);
    EXPECT_EQ(reused->creationIndex(), 7);

    context.Reset();
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 5);
}

TEST(ContextTest, EntitiesAreListedInCreationOrderAndDestroyedEntitiesLeave) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    TestEntity* c = context.CreateEntity();
    b->Destroy();
    TestEntity* d = context.CreateEntity();  // b's object, listed last
    EXPECT_EQ(d, b);
    // Reuse counts as a new creation: the object that was b moves from the middle to the end, and
    // a and c keep their order.
    EXPECT_EQ(context.GetEntities(), (std::vector<TestEntity*>{a, c, d}));
    EXPECT_TRUE(context.HasEntity(d));
    a->Destroy();
    EXPECT_FALSE(context.HasEntity(a));
}

TEST(ContextTest, ResetWithAHeldEntityResetsThenReportsIt) {
    TestContext context;
    TestEntity* held = context.CreateEntity();
    context.CreateEntity();
    int owner = 0;
    // The owner is identified by its address; the value of the int plays no part.
    held->Retain(&owner);

    // The exception comes after the work is done. Count and creation index are already zero when
    // it reaches the caller, and the held entity is still counted as retained.
    EXPECT_THROW(context.Reset(), EcsException);
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.creationIndex(), 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    // The held object is reused only after its owner lets go.
    EXPECT_NE(context.CreateEntity(), held);
    held->Release(&owner);
    EXPECT_EQ(context.CreateEntity(), held);
}

TEST(ContextTest, EntityIndicesAreRegisteredOncePerName) {
    TestContext context;
    // Each call builds a new index because AddEntityIndex takes ownership. Both carry the name Id,
    // which is what makes the second registration fail.
    auto make = [&] {
        return std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
            "Id", context.GetGroup(TestMatcher::Id()),
            [](TestEntity& e, IComponent* c) { return KeyComponent<IdComponent>(e, c, TestComponentsLookup::Id).Value; });
    };
    context.AddEntityIndex(make());
    EXPECT_THROW(context.AddEntityIndex(make()), EcsException);
    EXPECT_EQ(context.GetEntityIndex("Id").name(), "Id");
    EXPECT_THROW(context.GetEntityIndex("Uid"), EcsException);
    // The name exists but the key type differs: the index was built for int and is requested for
    // std::string, so the error is a failed cast and not an unknown name.
    EXPECT_THROW((context.GetEntityIndex<PrimaryEntityIndex<TestEntity, std::string>>("Id")), core::InvalidCastException);
}

TEST(ContextTest, ComponentNamesMustMatchTheComponentCount) {
    // Two names for three components.
    EXPECT_THROW(Context<TestEntity>(3, 0, ContextInfo{"Bad", {"A", "B"}, {}}), core::ArgumentException);
}

}  // namespace
}  // namespace tindrel::testing
