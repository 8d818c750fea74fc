/*
 * Pins down when a reactive system is called and with which entities. A collector gathers entities
 * as their Name changes, and at execute time the filter decides which of them reach Execute, so
 * what counts is the state at the run and not at the change. The tests also cover what the system
 * holds on to during a run, after a failed one and across Clear, Deactivate and Activate.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ecs/Systems.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

// Records each call: the entities and the Name value each held at the run.
class NameSystem : public ReactiveSystem<TestEntity> {
public:
    // The base constructor runs before _event is set and cannot reach GetTrigger of this class, so
    // the collector is made later, on activation or at the first execute.
    NameSystem(TestContext& context, GroupEvent event) : ReactiveSystem(context), _event(event) {}

    // One inner list per Execute call; a run in which nothing passes the filter adds no entry.
    std::vector<std::vector<std::string>> calls;
    std::function<bool(TestEntity&)> filter = [](TestEntity& e) { return e.hasName(); };
    // Runs after the call has been recorded, so a callback that throws still leaves its entry in
    // calls.
    std::function<void(const std::vector<TestEntity*>&)> onExecute;

protected:
    std::unique_ptr<Collector<TestEntity>> GetTrigger(Context<TestEntity>& context) override {
        return context.CreateCollector(TestMatcher::Name(), _event);
    }
    bool Filter(TestEntity& entity) override { return filter(entity); }
    void Execute(const std::vector<TestEntity*>& entities) override {
        std::vector<std::string> call;
        for (TestEntity* e : entities) call.push_back(e->hasName() ? e->name()->Value : "-");
        calls.push_back(call);
        if (onExecute) onExecute(entities);
    }

private:
    GroupEvent _event;
};

TEST(ReactiveSystemTest, SeveralReplacesGiveOneCallWithTheLastValue) {
    TestContext context;
    NameSystem system(context, GroupEvent::Added);
    // Without this run the three changes below would come before collecting starts, and the system
    // would miss them.
    ExecuteOnce(system);  // makes the collector
    TestEntity* entity = context.CreateEntity();
    entity->AddName("a");
    entity->ReplaceName("b");
    entity->ReplaceName("c");
    ExecuteOnce(system);
    ExecuteOnce(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<std::string>>{{"c"}}));
}

TEST(ReactiveSystemTest, AddedThenRemovedBeforeTheRunGivesNoCall) {
    TestContext context;
    NameSystem system(context, GroupEvent::Added);
    system.Activate();
    TestEntity* entity = context.CreateEntity();
    entity->AddName("a");
    // The entity stays collected after the removal; the filter, asked at the run, finds no Name
    // and drops it.
    entity->RemoveName();
    ExecuteOnce(system);
    EXPECT_TRUE(system.calls.empty());
    // The filtered-out entity is not held: its object is reusable once destroyed.
    entity->Destroy();
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

TEST(ReactiveSystemTest, ARemovedTriggerSeesAReplacementThatTheFilterDrops) {
    TestContext context;
    NameSystem system(context, GroupEvent::Removed);
    system.filter = [](TestEntity& e) { return !e.hasName(); };
    system.Activate();
    TestEntity* replaced = context.CreateEntity();
    replaced->AddName("a");
    TestEntity* readded = context.CreateEntity();
    readded->AddName("b");
    TestEntity* removed = context.CreateEntity();
    removed->AddName("c");

    // A Removed collector also hears a replace, so all three entities are collected. By the run,
    // replaced holds "a2" and readded holds "b2", and the filter lets just the third through,
    // recorded as "-".
    replaced->ReplaceName("a2");
    readded->RemoveName();
    readded->AddName("b2");
    removed->RemoveName();
    ExecuteOnce(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<std::string>>{{"-"}}));
}

TEST(ReactiveSystemTest, ExecutesInCollectionOrderAndHoldsTheEntitiesMeanwhile) {
    TestContext context;
    NameSystem system(context, GroupEvent::Added);
    system.Activate();
    TestEntity* first = context.CreateEntity();
    TestEntity* second = context.CreateEntity();
    // Named in the reverse of creation order, so the check can tell collection order from creation
    // order.
    second->AddName("2");
    first->AddName("1");
    std::vector<TestEntity*> seen;
    system.onExecute = [&](const std::vector<TestEntity*>& entities) {
        seen = entities;
        // Destroying inside Execute must not let the objects be reused before it returns.
        for (TestEntity* e : entities) e->Destroy();
        EXPECT_EQ(context.reusableEntitiesCount(), 0);
    };
    ExecuteOnce(system);
    EXPECT_EQ(seen, (std::vector<TestEntity*>{second, first}));
    EXPECT_EQ(context.reusableEntitiesCount(), 2);
}

TEST(ReactiveSystemTest, AThrowingExecuteStillReleasesAndClears) {
    TestContext context;
    NameSystem system(context, GroupEvent::Added);
    system.Activate();
    TestEntity* entity = context.CreateEntity();
    entity->AddName("a");
    system.onExecute = [](const std::vector<TestEntity*>&) { throw std::runtime_error("rule failed"); };
    EXPECT_THROW(ExecuteOnce(system), std::runtime_error);
    EXPECT_EQ(entity->retainCount(), 1);  // the context only

    system.onExecute = nullptr;
    entity->ReplaceName("b");
    ExecuteOnce(system);  // no "already retained" error from the failed run
    // calls holds {"a"} from the failed run as well, hence the look at the last entry.
    EXPECT_EQ(system.calls.back(), std::vector<std::string>{"b"});
}

TEST(ReactiveSystemTest, DeactivateForgetsAndStopsClearForgets) {
    TestContext context;
    NameSystem system(context, GroupEvent::Added);
    system.Activate();
    TestEntity* entity = context.CreateEntity();
    entity->AddName("a");
    system.Clear();
    ExecuteOnce(system);
    EXPECT_TRUE(system.calls.empty());

    system.Deactivate();
    entity->ReplaceName("b");
    ExecuteOnce(system);
    EXPECT_TRUE(system.calls.empty());

    system.Activate();
    entity->ReplaceName("c");
    ExecuteOnce(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<std::string>>{{"c"}}));
}

TEST(ReactiveSystemTest, CollectingStartsWhenTheSystemJoinsAList) {
    TestContext context;
    auto system = std::make_shared<NameSystem>(context, GroupEvent::Added);
    // The system exists but has no collector yet, so this change is missed; joining the list is
    // what activates it.
    context.CreateEntity()->AddName("before");
    Systems systems;
    systems.Add(system);
    TestEntity* after = context.CreateEntity();
    after->AddName("after");
    systems.Execute();
    EXPECT_EQ(system->calls, (std::vector<std::vector<std::string>>{{"after"}}));
}

}  // namespace
}  // namespace tindrel::testing
