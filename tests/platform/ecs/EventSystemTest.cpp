/*
 * Checks the event systems that tell listeners stored on an entity about its position. Changes
 * made between runs are gathered, and a run calls the listeners with the state the entity has at
 * that moment, so intermediate values are never delivered. Listeners sit in a list inside a pooled
 * component, which the tests change before, between and during deliveries. A shared log records
 * who was called and with what.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

// Writes both kinds of call to a log it does not own. The optional during callback runs inside
// OnPosition after the entry is logged, which lets a test change the entity in the middle of a
// delivery.
struct RecordingListener : IPositionListener, IPositionRemovedListener {
    std::string name;
    std::vector<std::string>* log;
    std::function<void(TestEntity&)> during;
    RecordingListener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void OnPosition(TestEntity& entity, int x, int y) override {
        log->push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
        if (during) during(entity);
    }
    void OnPositionRemoved(TestEntity&) override { log->push_back(name + " removed"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    // Declared first because both systems are constructed from it, and members are built in
    // declaration order.
    TestContext context;
    PositionEventSystem added{context};
    PositionRemovedEventSystem removed{context};
    std::vector<std::string> log;
    RecordingListener a{"a", &log};
    RecordingListener b{"b", &log};

    // Runs before the test body, so both systems are active before the first entity is made.
    void SetUp() override {
        added.Activate();
        removed.Activate();
    }
    void RunBoth() {
        ExecuteOnce(added);
        ExecuteOnce(removed);
    }
};

TEST_F(EventSystemTest, OneCallPerRunWithTheValuesAtTheRun) {
    TestEntity* entity = context.CreateEntity();
    entity->AddPositionListener(&a);
    entity->ReplacePosition(1, 1);  // adds
    entity->ReplacePosition(2, 2);
    entity->ReplacePosition(3, 4);
    RunBoth();
    // Three changes lead to one call, and 1,1 and 2,2 are never seen.
    EXPECT_EQ(log, std::vector<std::string>{"a 3,4"});
}

TEST_F(EventSystemTest, RemovedAndAddedAgainGivesNoRemovedCall) {
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1, 1);
    entity->AddPositionRemovedListener(&a);
    // Uses up the first AddPosition, so the next run deals with the removal and second addition
    // alone.
    RunBoth();
    entity->RemovePosition();
    entity->AddPosition(2, 2);
    RunBoth();
    // The entity has a position again when the systems run, so the removal is no longer true and
    // is not told.
    EXPECT_TRUE(log.empty());
    entity->RemovePosition();
    RunBoth();
    EXPECT_EQ(log, std::vector<std::string>{"a removed"});
}

TEST_F(EventSystemTest, AListenerTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(0, 0);
    entity->AddPositionListener(&a);
    entity->AddPositionListener(&a);
    entity->ReplacePosition(1, 1);
    RunBoth();
    EXPECT_EQ(log, (std::vector<std::string>{"a 1,1", "a 1,1"}));

    entity->RemovePositionListener(&a);
    entity->ReplacePosition(2, 2);
    RunBoth();
    EXPECT_EQ(log.back(), "a 2,2");
    // Two entries from the first run and one from the second: a single removal took away one of
    // the two registrations.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventSystemTest, RemovingTheLastListenerKeepsOrDropsTheComponent) {
    TestEntity* keep = context.CreateEntity();
    keep->AddPositionListener(&a);
    // Passing false keeps the component with an empty list. By default, as with drop below,
    // removing the last listener removes the component as well.
    keep->RemovePositionListener(&a, false);
    EXPECT_TRUE(keep->hasPositionListener());
    keep->AddPosition(1, 1);
    RunBoth();
    EXPECT_TRUE(log.empty());  // the empty list calls nobody

    TestEntity* drop = context.CreateEntity();
    drop->AddPositionListener(&a);
    drop->RemovePositionListener(&a);
    EXPECT_FALSE(drop->hasPositionListener());
}

TEST_F(EventSystemTest, RemovingAnAbsentListenerChangesAndAnnouncesNothing) {
    TestEntity* entity = context.CreateEntity();
    int changes = 0;
    // The handlers count replacements and removals, so adding the listener component below does
    // not affect the count.
    entity->OnComponentReplaced.Subscribe([&](Entity&, int, IComponent*, IComponent*) { ++changes; });
    entity->OnComponentRemoved.Subscribe([&](Entity&, int, IComponent*) { ++changes; });
    entity->RemovePositionListener(&a);  // no listener component at all
    entity->AddPositionListener(&a);
    entity->RemovePositionListener(&b);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(entity->positionListener()->value.ToVector(), std::vector<IPositionListener*>{&a});

    entity->Destroy();
    // Most changes to a destroyed entity throw, but this one has to be harmless.
    EXPECT_NO_THROW(entity->RemovePositionListener(&a));  // a view unlinking after its entity went
}

TEST_F(EventSystemTest, ListenersMayChangeTheListDuringDelivery) {
    TestEntity* entity = context.CreateEntity();
    RecordingListener late{"late", &log};
    // a drops b and itself and adds late: b is not called any more, late only from the next run.
    a.during = [&](TestEntity& e) {
        e.RemovePositionListener(&b);
        // With b gone, this empties the list and drops the listener component while its listeners
        // are still being called. The next line adds a component again, so the delivery must not
        // depend on the old one staying in place.
        e.RemovePositionListener(&a);
        e.AddPositionListener(&late);
    };
    entity->AddPositionListener(&a);
    entity->AddPositionListener(&b);
    entity->AddPosition(1, 1);
    ExecuteOnce(added);
    EXPECT_EQ(log, std::vector<std::string>{"a 1,1"});
    entity->ReplacePosition(2, 2);
    ExecuteOnce(added);
    EXPECT_EQ(log, (std::vector<std::string>{"a 1,1", "late 2,2"}));
}

TEST_F(EventSystemTest, APooledListenerComponentForgetsItsEarlierListeners) {
    TestEntity* first = context.CreateEntity();
    // The component goes back to the pool with a still registered. If its list were not cleared
    // before reuse, second would call a as well as b.
    first->AddPositionListener(&a);
    first->Destroy();
    TestEntity* second = context.CreateEntity();
    second->AddPositionListener(&b);
    EXPECT_EQ(second->positionListener()->value.ToVector(), std::vector<IPositionListener*>{&b});
}

}  // namespace
}  // namespace tindrel::testing
