/*
 * Runs two kinds of reactive system on a live command context: one that works in the fixed tick,
 * driven through a bootstrap, and one that destroys the entities it collected, executed directly.
 * Each test system collects through a matcher and filters on the same component. Both tests create
 * their entities only after Initialize or Activate, so the collector is already listening when the
 * change happens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ecs/bootstrap/MainBootstrap.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/systems/FixedReactiveSystem.h"
#include "ecs/systems/ReactiveSystemWithCleanup.h"
#include "tests/ecs/support/EcsTestSupport.h"

namespace tindrel {
namespace {

class SaveGameInFixedStep final : public FixedReactiveSystem<CommandEntity> {
public:
    explicit SaveGameInFixedStep(CommandContext& context) : FixedReactiveSystem(context) {}
    int Handled = 0;

protected:
    std::unique_ptr<ecs::Collector<CommandEntity>> GetTrigger(ecs::Context<CommandEntity>& context) override {
        return context.CreateCollector(CommandMatcher::SaveGame());
    }
    bool Filter(CommandEntity& entity) override { return entity.isSaveGame(); }
    // Adds the size of the batch, so Handled counts entities and not calls.
    void Execute(const std::vector<CommandEntity*>& entities) override { Handled += static_cast<int>(entities.size()); }
};

class DestroysShownCards final : public ReactiveSystemWithCleanup<CommandEntity> {
public:
    explicit DestroysShownCards(CommandContext& context) : ReactiveSystemWithCleanup(context) {}

protected:
    std::unique_ptr<ecs::Collector<CommandEntity>> GetTrigger(ecs::Context<CommandEntity>& context) override {
        return context.CreateCollector(CommandMatcher::ShowCardInfo());
    }
    bool Filter(CommandEntity& entity) override { return entity.hasShowCardInfo(); }
};

TEST(SystemVariantsTest, AFixedReactiveSystemWorksInTheFixedTickOnly) {
    Contexts contexts;
    auto fixed = std::make_shared<SaveGameInFixedStep>(contexts.command());
    MainBootstrap bootstrap("Test", testing::ContextList(contexts.command()), {fixed}, {}, {});
    bootstrap.Initialize();
    contexts.command().CreateEntity()->isSaveGame(true);

    bootstrap.Tick();
    EXPECT_EQ(fixed->Handled, 0);
    bootstrap.FixedTick();
    EXPECT_EQ(fixed->Handled, 1);
    // Nothing changed since the last fixed tick, which used up the collected entity, so the count
    // stays at 1.
    bootstrap.FixedTick();
    EXPECT_EQ(fixed->Handled, 1);
    bootstrap.Dispose();
}

TEST(SystemVariantsTest, AReactiveSystemWithCleanupDestroysWhatItCollected) {
    Contexts contexts;
    DestroysShownCards system(contexts.command());
    system.Activate();
    contexts.command().CreateEntity()->AddShowCardInfo(1);
    // Lacks the component the trigger watches, so it must survive: the context goes from two
    // entities to one.
    contexts.command().CreateEntity()->isSaveGame(true);
    static_cast<ecs::IExecuteSystem&>(system).Execute();
    // An assertion that ends the test, because front() on an empty list would be undefined.
    ASSERT_EQ(contexts.command().count(), 1);
    EXPECT_TRUE(contexts.command().GetEntities().front()->isSaveGame());
}

}  // namespace
}  // namespace tindrel
