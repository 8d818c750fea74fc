/*
 * Checks the link between a scene object and an entity. Linking retains the entity, so a destroyed
 * entity's object stays out of reuse until the link lets go, by Unlink or by its own destruction.
 * The context's count of reusable entities makes that hold visible.
 */
#include <gtest/gtest.h>

#include "platform/ecs/EcsException.h"
#include "platform/ecs/ILinkTarget.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

// Owns its link by value, so the link is destroyed together with the object. The string is the
// name that link errors report.
struct SceneObject : ILinkTarget {
    EntityLink link{"CoinCounter"};
    EntityLink& GetEntityLink() override { return link; }
};

TEST(EntityLinkTest, HoldsTheEntityWhileLinked) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    SceneObject object;
    ILinkTarget& target = object;
    target.GetEntityLink().Link(*entity);
    EXPECT_EQ(object.link.entity(), entity);

    entity->Destroy();
    EXPECT_EQ(context.reusableEntitiesCount(), 0);  // held by the link
    object.link.Unlink();
    EXPECT_FALSE(object.link.IsLinked());
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

TEST(EntityLinkTest, LinkingTwiceOrUnlinkingUnlinkedIsRefused) {
    TestContext context;
    SceneObject object;
    object.link.Link(*context.CreateEntity());
    try {
        // The message names the entity already linked, number 0, and not the new one passed in.
        // The brackets are empty because that entity has no components.
        object.link.Link(*context.CreateEntity());
        FAIL();
    } catch (const EcsException& e) {
        EXPECT_EQ(e.Message(), "[EntityLink] CoinCounter is already linked to Test entity 0 ()!");
    }
    // The refused Link left the first link in place, so one Unlink succeeds and the next one
    // throws.
    object.link.Unlink();
    EXPECT_THROW(object.link.Unlink(), EcsException);
}

TEST(EntityLinkTest, AnObjectGoingAwayLetsGo) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    {
        SceneObject object;
        object.link.Link(*entity);
        // Destroyed while still linked, so the object becomes reusable when the closing brace
        // destroys the link.
        entity->Destroy();
    }
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

}  // namespace
}  // namespace tindrel::testing
