/*
 * Checks that a handle refers to one life of an entity and not merely to its object. Contexts
 * reuse objects, so a plain pointer could silently come to mean another entity; the handle answers
 * null instead. The tests take handles and then end the entity's life by destroying it, resetting
 * the context or deleting the context.
 */
#include <gtest/gtest.h>

#include "platform/ecs/EntityHandle.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

TEST(EntityHandleTest, EmptyOnceTheEntityIsGoneOrItsObjectReused) {
    // Held by unique_ptr so that the last step can delete the context while a handle still exists.
    auto context = std::make_unique<TestContext>();
    TestEntity* entity = context->CreateEntity();
    EntityHandle<TestEntity> handle(entity);
    EXPECT_EQ(handle.Get(), entity);

    entity->Destroy();
    EXPECT_EQ(handle.Get(), nullptr);
    TestEntity* reused = context->CreateEntity();
    ASSERT_EQ(reused, entity);
    EXPECT_FALSE(handle);  // same object, another entity

    EntityHandle<TestEntity> beforeReset(reused);
    context->Reset();
    TestEntity* afterReset = context->CreateEntity();  // same object, same creation index as before
    ASSERT_EQ(afterReset, reused);
    ASSERT_EQ(afterReset->creationIndex(), 0);
    EXPECT_EQ(beforeReset.Get(), nullptr);

    EntityHandle<TestEntity> outlives(afterReset);
    // Deletes the context itself, unlike context->Reset() above. Get must still answer null with
    // no context left behind the handle.
    context.reset();
    EXPECT_EQ(outlives.Get(), nullptr);
}

TEST(EntityHandleTest, EqualOnlyForTheSameLife) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    EntityHandle<TestEntity> a(entity);
    EXPECT_TRUE(a == EntityHandle<TestEntity>(entity));
    entity->Destroy();
    // The new entity takes over the destroyed one's object, so equal pointers are not enough for
    // equal handles.
    EXPECT_FALSE(a == EntityHandle<TestEntity>(context.CreateEntity()));
    // A default handle and one made from nullptr are both empty and count as equal.
    EXPECT_TRUE(EntityHandle<TestEntity>() == EntityHandle<TestEntity>(nullptr));
}

}  // namespace
}  // namespace tindrel::testing
