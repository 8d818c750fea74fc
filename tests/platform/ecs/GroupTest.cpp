/*
 * Checks matchers and the groups a context keeps for them. A matcher decides by component slots
 * whether an entity belongs; the context keeps one group per distinct matcher, updates it as
 * components change and raises the group's events. The tests fix the order of those events, the
 * state a handler may rely on, and what handlers may change while being called. The last part
 * covers access to a single flagged entity through the context.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

using L = TestComponentsLookup;

// One row of a truth table: a matcher and its expected answer for an entity with Id and Name, one
// with Id, and one with no components.
struct MatchCase {
    const char* label;
    Matcher matcher;
    bool matchesIdAndName;
    bool matchesIdOnly;
    bool matchesNothing;
};

TEST(MatcherTest, AllAnyAndNoneOf) {
    // In the last row the empty AllOf is met by any entity, so NoneOf decides alone and just the
    // entity without components matches. In the row before it, Id counts for nothing, so the
    // entity with Id alone fails.
    const std::vector<MatchCase> cases{
        {"all of id+name", Matcher::AllOf({L::Id, L::Name}), true, false, false},
        {"any of id,name", Matcher::AnyOf({L::Id, L::Name}), true, true, false},
        {"all of id, none of name", Matcher::AllOf({L::Id}).NoneOf({L::Name}), false, true, false},
        {"any of name,position", Matcher::AnyOf({L::Name, L::Position}), true, false, false},
        {"none of id only", Matcher::AllOf(std::vector<int>{}).NoneOf({L::Id}), false, false, true},
    };
    TestContext context;
    TestEntity* both = context.CreateEntity();
    both->AddId(1);
    both->AddName("n");
    TestEntity* idOnly = context.CreateEntity();
    idOnly->AddId(2);
    TestEntity* nothing = context.CreateEntity();
    for (const auto& c : cases) {
        EXPECT_EQ(c.matcher.Matches(*both), c.matchesIdAndName) << c.label;
        EXPECT_EQ(c.matcher.Matches(*idOnly), c.matchesIdOnly) << c.label;
        EXPECT_EQ(c.matcher.Matches(*nothing), c.matchesNothing) << c.label;
    }
}

// Order and duplicates do not count, so Name, Id, Id equals Id, Name, but the kind of set does.
// Folding AnyOf(Id, Name) into AllOf is refused: an entity with Id alone meets the first and would
// fail the merged matcher.
TEST(MatcherTest, EqualSetsAreEqualAndPrintWithNames) {
    EXPECT_EQ(Matcher::AllOf({L::Name, L::Id, L::Id}), Matcher::AllOf({L::Id, L::Name}));
    EXPECT_FALSE(Matcher::AllOf({L::Id, L::Name}) == Matcher::AnyOf({L::Id, L::Name}));
    EXPECT_EQ(Matcher::AllOf({TestMatcher::Id(), TestMatcher::Name()}), Matcher::AllOf({L::Id, L::Name}));
    EXPECT_EQ(&TestMatcher::Id(), &TestMatcher::Id());
    EXPECT_EQ(TestMatcher::AllOf({L::Id, L::Position}).NoneOf({L::Destroyed}).ToString(),
              "AllOf(Id, Position).NoneOf(Destroyed)");
    // Folding a wider matcher in would change its meaning.
    EXPECT_THROW(Matcher::AllOf({Matcher::AnyOf({L::Id, L::Name})}), core::ArgumentException);
}

TEST(GroupTest, OneGroupPerMatcherFilledWithExistingEntities) {
    TestContext context;
    TestEntity* early = context.CreateEntity();
    early->AddId(1);
    auto& group = context.GetGroup(Matcher::AllOf({L::Id}));
    // The two matchers are built separately but are equal, so the lookup must return the same
    // group and not make another.
    EXPECT_EQ(&group, &context.GetGroup(TestMatcher::Id()));
    EXPECT_EQ(group.GetEntities(), std::vector<TestEntity*>{early});

    TestEntity* late = context.CreateEntity();
    late->AddId(2);
    early->RemoveId();
    EXPECT_EQ(group.GetEntities(), std::vector<TestEntity*>{late});
    late->Destroy();
    EXPECT_EQ(group.count(), 0);
}

TEST(GroupTest, AReplacementIsToldAsRemovedAddedUpdated) {
    TestContext context;
    auto& group = context.GetGroup(TestMatcher::Name());
    std::vector<std::string> events;
    // The cast holds because this group matches on Name alone, so the component passed in is a
    // NameComponent.
    group.OnEntityAdded.Subscribe([&](Group<TestEntity>&, TestEntity&, int, IComponent* c) {
        events.push_back("added " + static_cast<NameComponent*>(c)->Value);
    });
    group.OnEntityRemoved.Subscribe([&](Group<TestEntity>&, TestEntity&, int, IComponent* c) {
        // Reads the outgoing component, so it must still hold its old value while the event is
        // raised and may not be refilled from the pool before that.
        events.push_back("removed " + static_cast<NameComponent*>(c)->Value);
    });
    group.OnEntityUpdated.Subscribe([&](Group<TestEntity>&, TestEntity&, int, IComponent* p, IComponent* n) {
        events.push_back("updated " + static_cast<NameComponent*>(p)->Value + ">" + static_cast<NameComponent*>(n)->Value);
    });
    TestEntity* entity = context.CreateEntity();
    entity->AddName("a");
    // One call gives three events in this order: removed a, added b, updated a>b. The entity still
    // matches throughout.
    entity->ReplaceName("b");
    entity->RemoveName();
    EXPECT_EQ(events, (std::vector<std::string>{"added a", "removed a", "added b", "updated a>b", "removed b"}));
}

TEST(GroupTest, EveryGroupIsUpToDateBeforeAnyGroupEventIsRaised) {
    TestContext context;
    auto& withId = context.GetGroup(TestMatcher::Id());
    auto& withoutId = context.GetGroup(TestMatcher::AllOf({L::Name}).NoneOf({L::Id}));
    TestEntity* entity = context.CreateEntity();
    entity->AddName("n");
    ASSERT_TRUE(withoutId.ContainsEntity(entity));
    // Starts as true so that the test fails if the handler is never called.
    bool stillInOther = true;
    withId.OnEntityAdded.Subscribe(
        [&](Group<TestEntity>&, TestEntity& e, int, IComponent*) { stillInOther = withoutId.ContainsEntity(&e); });
    // This one change puts the entity into withId and takes it out of withoutId. If groups raised
    // events as soon as each was updated, the handler could still find the entity in the other
    // group.
    entity->AddId(1);
    EXPECT_FALSE(stillInOther);
}

TEST(GroupTest, SingleEntityIsNullOrTheOneAndMoreIsAnError) {
    TestContext context;
    EXPECT_FALSE(context.isSelected());
    // No entity carries the flag yet, so the context creates one for it, which is why the count
    // becomes 1.
    context.isSelected(true);
    context.isSelected(true);  // already so: no second entity
    ASSERT_NE(context.selectedEntity(), nullptr);
    EXPECT_EQ(context.count(), 1);
    context.CreateEntity()->isSelected(true);
    // Two entities now have the flag, and the context refuses to pick one of them.
    EXPECT_THROW(context.selectedEntity(), EcsException);
}

TEST(GroupTest, AHandlerMayChangeTheWorldWhileAGroupEventIsRaised) {
    TestContext context;
    auto& group = context.GetGroup(TestMatcher::Id());
    // Reacting to one entity by destroying it and making a new group must not upset delivery.
    int calls = 0;
    group.OnEntityAdded.Subscribe([&](Group<TestEntity>&, TestEntity& e, int, IComponent*) {
        ++calls;
        // Adds a group to the context while the context is still telling its existing groups about
        // the change.
        context.GetGroup(TestMatcher::AllOf({L::Id, L::Name}));
        e.Destroy();
    });
    // Must still be called although the handler before it has destroyed the entity, which brings
    // calls to 2.
    group.OnEntityAdded.Subscribe([&](Group<TestEntity>&, TestEntity&, int, IComponent*) { ++calls; });
    context.CreateEntity()->AddId(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(group.count(), 0);
    EXPECT_EQ(context.count(), 0);
}

}  // namespace
}  // namespace tindrel::testing
