/*
 * Exercises an index that finds one entity by one key and follows a group as entities enter,
 * change and leave it. The fixture puts the index on the group of the Id matcher, and the tests
 * change entities through their accessors and look the keys up again. The last test uses a bare
 * context with one component to see how an enum key is written in the refusal message.
 */
#include <gtest/gtest.h>

#include "platform/ecs/EcsException.h"
#include "platform/ecs/PrimaryEntityIndex.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

using L = TestComponentsLookup;
using IdIndex = PrimaryEntityIndex<TestEntity, int>;

class PrimaryEntityIndexTest : public ::testing::Test {
protected:
    TestContext context;
    IdIndex& index() { return context.GetEntityIndex<IdIndex>("Id"); }
    void Register() {
        // The key function lives on inside the index after this call, so it captures nothing and
        // works from its arguments alone.
        context.AddEntityIndex(std::make_unique<IdIndex>(
            "Id", context.GetGroup(TestMatcher::Id()),
            [](TestEntity& e, IComponent* c) { return KeyComponent<IdComponent>(e, c, L::Id).Value; }));
    }
    TestEntity* WithId(int id) {
        TestEntity* entity = context.CreateEntity();
        entity->AddId(id);
        return entity;
    }
};

TEST_F(PrimaryEntityIndexTest, FollowsTheGroup) {
    TestEntity* existing = WithId(1);  // indexed when the index is built
    Register();
    TestEntity* later = WithId(2);
    EXPECT_EQ(index().GetEntity(1), existing);
    EXPECT_EQ(index().GetEntity(2), later);
    EXPECT_EQ(index().GetEntity(3), nullptr);

    later->ReplaceId(3);  // moves to its new key
    EXPECT_EQ(index().GetEntity(2), nullptr);
    EXPECT_EQ(index().GetEntity(3), later);
    // Removing the component and destroying the entity are two ways out of the group, and both
    // must free the key (1 and 3 here).
    existing->RemoveId();
    later->Destroy();
    EXPECT_EQ(index().count(), 0);

    // Emptied with the context, still registered, and the objects are reusable.
    WithId(5);
    context.Reset();
    EXPECT_EQ(index().GetEntity(5), nullptr);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
}

TEST_F(PrimaryEntityIndexTest, ASecondEntityForATakenKeyIsRefused) {
    Register();
    TestEntity* first = WithId(7);
    TestEntity* second = context.CreateEntity();
    try {
        second->AddId(7);
        FAIL() << "a duplicate key must be refused";
    } catch (const EcsException& e) {
        // The refused entity is listed with its Id, so the component is already attached when the
        // index throws.
        EXPECT_EQ(e.Message(),
                  "[PrimaryEntityIndex] The index \"Id\" already has an entity for the key 7: Test entity 0 (Id); "
                  "refused Test entity 1 (Id).");
    }
    // The refused one leaving must not take the key away from the first.
    second->Destroy();
    EXPECT_EQ(index().GetEntity(7), first);
    first->Destroy();
    EXPECT_EQ(index().GetEntity(7), nullptr);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
}

enum class EKind { None = 0, Speed = 1, Income = 2 };
struct KindComponent : IComponent {
    EKind Value = EKind::None;
};

TEST(PrimaryEntityIndexKeyTest, EnumKeysPrintAsNumbers) {
    Context<TestEntity> context(1, 0, ContextInfo{"Kinds", {"Kind"}, {}});
    context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<TestEntity, EKind>>(
        "Type", context.GetGroup(Matcher::AllOf({0})),
        [](TestEntity& e, IComponent* c) { return KeyComponent<KindComponent>(e, c, 0).Value; }));
    // The value is set before the component is attached, because the key is read on entry to the
    // group.
    auto add = [&](EKind kind) {
        auto component = std::make_shared<KindComponent>();
        component->Value = kind;
        TestEntity* entity = context.CreateEntity();
        entity->AddComponent(0, component);
        return entity;
    };
    TestEntity* speed = add(EKind::Speed);
    using KindIndex = PrimaryEntityIndex<TestEntity, EKind>;
    EXPECT_EQ(context.GetEntityIndex<KindIndex>("Type").GetEntity(EKind::Speed), speed);
    try {
        add(EKind::Speed);
        FAIL();
    } catch (const EcsException& e) {
        // Speed is 1 in EKind; the colon keeps a key such as 10 from matching.
        EXPECT_NE(std::string(e.Message()).find("for the key 1:"), std::string::npos) << e.Message();
    }
}

}  // namespace
}  // namespace tindrel::testing
