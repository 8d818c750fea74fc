/*
 * Checks that a list of systems passes each step, and the switching of reactive systems, down to
 * its members and through nested lists. Small systems defined here log, count, spawn or destroy,
 * so the effect of a step can be read afterwards. The later tests play whole sequences on a
 * context: a reset followed by a new start, and a flag set during the frame that takes effect in
 * the cleanup step.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ecs/Feature.h"
#include "platform/ecs/ICleanupSystem.h"
#include "platform/ecs/IInitializeSystem.h"
#include "platform/ecs/ITearDownSystem.h"
#include "tests/platform/ecs/TestWorld.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

using L = TestComponentsLookup;

// Takes part in all four steps, so one object shows up once in each pass. The log is borrowed and
// has to outlive the system.
struct StepSystem : IInitializeSystem, IExecuteSystem, ICleanupSystem, ITearDownSystem {
    std::string name;
    std::vector<std::string>* log;
    StepSystem(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Initialize() override { log->push_back("init " + name); }
    void Execute() override { log->push_back("exec " + name); }
    void Cleanup() override { log->push_back("clean " + name); }
    void TearDown() override { log->push_back("down " + name); }
};

TEST(SystemsTest, StepsRunInAddOrderWithNestedListsInPlace) {
    std::vector<std::string> log;
    Feature root("root");
    auto nested = std::make_shared<Feature>();
    nested->Add(std::make_shared<StepSystem>("b", &log));
    // The nested list sits between a and c, so its b must run at that place and not before or
    // after the outer members.
    root.Add(std::make_shared<StepSystem>("a", &log)).Add(nested).Add(std::make_shared<StepSystem>("c", &log));

    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    // Tear down goes in add order as well, not in reverse.
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "init c", "exec a", "exec b", "exec c", "clean a",
                                             "clean b", "clean c", "down a", "down b", "down c"}));
}

// Counts its runs; collects Name additions.
class CountingSystem : public ReactiveSystem<TestEntity> {
public:
    explicit CountingSystem(TestContext& context) : ReactiveSystem(context) {}
    int runs = 0;

protected:
    std::unique_ptr<Collector<TestEntity>> GetTrigger(Context<TestEntity>& context) override {
        return context.CreateCollector(TestMatcher::Name());
    }
    // Lets everything through, so runs depends on the collector alone and a missed clear or
    // deactivation shows in the count.
    bool Filter(TestEntity&) override { return true; }
    void Execute(const std::vector<TestEntity*>&) override { ++runs; }
};

TEST(SystemsTest, ActivateDeactivateAndClearReachNestedReactiveSystems) {
    TestContext context;
    Feature root;
    auto inner = std::make_shared<CountingSystem>(context);
    auto nested = std::make_shared<Feature>();
    nested->Add(inner);
    // The counting system is two levels down: calls made on root reach it through nested.
    root.Add(nested);

    context.CreateEntity()->AddName("a");
    root.ClearReactiveSystems();
    root.Execute();
    EXPECT_EQ(inner->runs, 0);

    root.DeactivateReactiveSystems();
    context.CreateEntity()->AddName("b");
    root.Execute();
    EXPECT_EQ(inner->runs, 0);

    root.ActivateReactiveSystems();
    context.CreateEntity()->AddName("c");
    root.Execute();
    EXPECT_EQ(inner->runs, 1);
}

// Creates one entity on every initialize.
struct SpawnSystem : IInitializeSystem {
    TestContext* context;
    // One creation index per Initialize call. The list belongs to the system, so it survives a
    // reset of the context.
    std::vector<int> indices;
    explicit SpawnSystem(TestContext* c) : context(c) {}
    void Initialize() override {
        TestEntity* entity = context->CreateEntity();
        entity->AddId(42);
        indices.push_back(entity->creationIndex());
    }
};

// Destroys the flagged entities at the end of the frame, walking a copy of its group.
struct DestroyFlagged : ICleanupSystem {
    Group<TestEntity>* group;
    std::vector<TestEntity*> buffer;
    // Keeps a pointer to a group owned by the context, so the context has to outlive this system.
    explicit DestroyFlagged(TestContext& context) : group(&context.GetGroup(TestMatcher::Destroyed())) {}
    void Cleanup() override {
        // Destroy takes the entity out of the group, so a loop over the group itself would have
        // its members change underneath it.
        for (TestEntity* entity : group->GetEntities(buffer)) entity->Destroy();
    }
};

TEST(SystemsTest, AResetEmptiesTheContextAndRunsInitializeAgainFromIndexZero) {
    TestContext context;
    Feature root;
    auto spawn = std::make_shared<SpawnSystem>(&context);
    auto counting = std::make_shared<CountingSystem>(context);
    root.Add(spawn).Add(counting);
    root.Initialize();
    context.CreateEntity()->AddName("x");
    // The spawned entity took index 0 and "x" took 1.
    ASSERT_EQ(context.creationIndex(), 2);

    // The order a bootstrap resets in: stop and forget, empty, start again, initialize.
    root.DeactivateReactiveSystems();
    root.ClearReactiveSystems();
    context.Reset();
    root.ActivateReactiveSystems();
    root.Initialize();

    // Without a restart of the counter the second entry would be 2.
    EXPECT_EQ(spawn->indices, (std::vector<int>{0, 0}));
    EXPECT_EQ(context.count(), 1);
    // The respawned entity has an Id and no Name, so it gives the counting system nothing to
    // collect either.
    root.Execute();
    EXPECT_EQ(counting->runs, 0);  // "x" was forgotten with the reset
}

TEST(SystemsTest, AFlaggedEntityLivesFlaggedUntilTheCleanupStep) {
    TestContext context;
    Feature root;
    root.Add(std::make_shared<DestroyFlagged>(context));
    TestEntity* doomed = context.CreateEntity();
    TestEntity* spared = context.CreateEntity();
    TestEntity* other = context.CreateEntity();
    doomed->isDestroyed(true);
    other->isDestroyed(true);
    spared->isDestroyed(true);
    spared->isDestroyed(false);  // unflagged within the frame

    root.Execute();
    EXPECT_TRUE(context.HasEntity(doomed));
    EXPECT_TRUE(doomed->isDestroyed());
    root.Cleanup();
    EXPECT_EQ(context.GetEntities(), std::vector<TestEntity*>{spared});
}

TEST(SystemsTest, NullOrSelfIsRefused) {
    auto list = std::make_shared<Systems>();
    EXPECT_THROW(list->Add(nullptr), core::ArgumentNullException);
    // A list inside itself would call itself without end at the first step it passed down.
    EXPECT_THROW(list->Add(list), core::ArgumentException);
}

}  // namespace
}  // namespace tindrel::testing
