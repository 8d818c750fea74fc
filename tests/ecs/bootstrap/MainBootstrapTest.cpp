/*
 * Exercises the bootstrap that runs a list of systems through initialization, the frame hooks,
 * pause, reset and disposal. Recording systems, a startable and a resetable write to one log,
 * whose order shows the sequence of steps. Command handlers and a cleaner over real contexts show
 * the effect on entities: a handler flags what it has handled, and the cleaner removes it in the
 * late tick. Initialize has to come before the hooks and may run only once; starting over goes
 * through Reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/bootstrap/IDisposeSystem.h"
#include "ecs/systems/IFixedSystem.h"
#include "ecs/bootstrap/IGizmoSystem.h"
#include "ecs/bootstrap/IGuiSystem.h"
#include "ecs/bootstrap/ILateFixedSystem.h"
#include "ecs/bootstrap/ILateSystem.h"
#include "ecs/bootstrap/IResetable.h"
#include "ecs/bootstrap/IStartable.h"
#include "ecs/bootstrap/MainBootstrap.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/systems/ARequestSystem.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "platform/core/Exceptions.h"
#include "platform/ecs/EntityHandle.h"
#include "tests/ecs/support/EcsTestSupport.h"

namespace tindrel {
namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

// Every phase of the loop at once, so one system shows where each phase runs.
class AllPhasesSystem final : public testing::RecordingSystem,
                              public ILateSystem,
                              public IFixedSystem,
                              public ILateFixedSystem,
                              public IGuiSystem,
                              public IGizmoSystem,
                              public IDisposeSystem {
public:
    using RecordingSystem::RecordingSystem;
    void Late() override { _log->push_back(_name + ".late"); }
    void Fixed() override { _log->push_back(_name + ".fixed"); }
    void LateFixed() override { _log->push_back(_name + ".lateFixed"); }
    void Gui() override { _log->push_back(_name + ".gui"); }
    void Gizmo() override { _log->push_back(_name + ".gizmo"); }
    // Logs before it can fail, so the step is on record even when it throws. The callback runs in
    // between and lets a test inspect the contexts at the moment of disposal.
    void Dispose() override {
        _log->push_back(_name + ".dispose");
        if (OnDispose) OnDispose();
        if (FailDispose) throw std::runtime_error("dispose failed");
    }
    bool FailDispose = false;
    std::function<void()> OnDispose;
};

// Its "start" line shows where startables run: once per initialization, ahead of the systems' own
// initialize step.
class RecordingStartable final : public IStartable {
public:
    explicit RecordingStartable(Log log) : _log(std::move(log)) {}
    void Start() override { _log->push_back("start"); }

private:
    Log _log;
};

class RecordingResetable final : public IResetable {
public:
    explicit RecordingResetable(Log log) : _log(std::move(log)) {}
    // Logs first and then fails on demand, standing for the reset step that follows the disposal
    // of the systems.
    void Reset() override {
        _log->push_back("resetable");
        if (Fail) throw std::runtime_error("reset failed");
    }
    bool Fail = false;

private:
    Log _log;
};

// Stands in for the parameter initialization: makes one entity per run of the initialize step.
class CreatesCommandOnInit final : public ecs::IInitializeSystem {
public:
    explicit CreatesCommandOnInit(CommandContext& context) : _context(context) {}
    void Initialize() override {
        ++Runs;
        // The run number is stored as the card id, so a test can tell which initialization made an
        // entity.
        _context.CreateEntity()->AddShowCardInfo(Runs);
    }
    int Runs = 0;

private:
    CommandContext& _context;
};

// A handler of ShowCardInfo commands that records what it handled and closes them.
class ShowCardInfoHandler final : public ARequestSystem<CommandEntity> {
public:
    explicit ShowCardInfoHandler(CommandContext& context) : ARequestSystem(context, CommandMatcher::ShowCardInfo()) {}
    std::vector<int> Handled;

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override {
        for (CommandEntity* entity : entities) {
            Handled.push_back(entity->showCardInfo()->CardId);
            // Marks the command as done. The entity stays in the context until a cleaner runs, so
            // a bootstrap without one keeps it.
            entity->isDestroyed(true);
        }
    }
};

class MainBootstrapTest : public ::testing::Test {
protected:
    // Builds a bootstrap over the command and skill contexts with one startable and the fixture's
    // resetable. The order of systems is the order in which each phase calls them. A cleaner is
    // not added here; tests that expect flagged commands to disappear pass one in.
    MainBootstrap Make(std::vector<std::shared_ptr<ecs::ISystem>> systems) {
        return MainBootstrap("Test", testing::ContextList(contexts.command(), contexts.skill()), std::move(systems),
                             {std::make_shared<RecordingStartable>(log)}, {resetable});
    }
    std::shared_ptr<DestroyedCleaner<CommandContext, CommandEntity>> Cleaner() {
        return std::make_shared<DestroyedCleaner<CommandContext, CommandEntity>>(contexts.command(),
                                                                                  CommandMatcher::Destroyed());
    }

    // The bootstrap and its systems are locals of the tests and refer to this member, which
    // outlives them because the fixture is destroyed after the test body.
    Contexts contexts;
    Log log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingResetable> resetable = std::make_shared<RecordingResetable>(log);
};

// A phase is finished for the whole list before the next one starts. LateTick covers two of them:
// "a.late" and "b.late" both come before "a.cleanup".
TEST_F(MainBootstrapTest, EachHookRunsItsPhaseInSystemOrder) {
    auto first = std::make_shared<AllPhasesSystem>("a", log);
    auto second = std::make_shared<AllPhasesSystem>("b", log);
    MainBootstrap bootstrap = Make({first, second});

    bootstrap.Initialize();
    bootstrap.Tick();
    bootstrap.LateTick();
    bootstrap.FixedTick();
    bootstrap.LateFixed();
    bootstrap.GuiRender();
    bootstrap.GizmoRender();

    EXPECT_EQ(*log, (std::vector<std::string>{"start", "a.init", "b.init", "a.execute", "b.execute", "a.late", "b.late",
                                              "a.cleanup", "b.cleanup", "a.fixed", "b.fixed", "a.lateFixed",
                                              "b.lateFixed", "a.gui", "b.gui", "a.gizmo", "b.gizmo"}));
}

TEST_F(MainBootstrapTest, InitializingTwiceIsRefused) {
    MainBootstrap bootstrap = Make({});
    bootstrap.Initialize();
    // Written as try and catch instead of EXPECT_THROW because the message is checked as well as
    // the type.
    try {
        bootstrap.Initialize();
        FAIL() << "a second Initialize must be refused";
    } catch (const core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "[MainBootstrap] Bootstrap already is initialized");
    }
}

TEST_F(MainBootstrapTest, APausedBootstrapRunsNoFrameHookAndKeepsFlaggedEntities) {
    auto system = std::make_shared<AllPhasesSystem>("a", log);
    MainBootstrap bootstrap = Make({system, Cleaner()});
    bootstrap.Initialize();
    bootstrap.Tick();
    CommandEntity* command = contexts.command().CreateEntity();
    // Flagged after the tick, so the next late tick would normally remove it.
    command->isDestroyed(true);
    log->clear();

    bootstrap.Pause(true);  // between the tick and the late tick
    bootstrap.LateTick();
    bootstrap.Tick();
    bootstrap.FixedTick();
    bootstrap.LateFixed();
    bootstrap.GuiRender();
    bootstrap.GizmoRender();
    // Pausing suppresses the late tick too, although the tick of the same frame has already run;
    // the flagged entity waits.
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(contexts.command().HasEntity(command));

    bootstrap.Pause(false);
    // Nothing was lost during the pause: the first late tick after it removes the entity.
    bootstrap.LateTick();
    EXPECT_FALSE(contexts.command().HasEntity(command));
}

TEST_F(MainBootstrapTest, AFlaggedEntityLivesToTheEndOfTheFrameAndUnflaggingSavesIt) {
    CommandEntity* doomed = nullptr;
    CommandEntity* spared = nullptr;
    bool doomedSeenByLaterSystem = false;
    // Runs whatever function it is given, so both the flagging system and the observing one can be
    // written as lambdas over the test's locals.
    struct Flagger : ecs::IExecuteSystem {
        std::function<void()> Run;
        void Execute() override { Run(); }
    };
    auto flag = std::make_shared<Flagger>();
    flag->Run = [&] {
        doomed = contexts.command().CreateEntity();
        doomed->isDestroyed(true);
        spared = contexts.command().CreateEntity();
        spared->isDestroyed(true);
        // The flag is read at clean-up time, so taking it back within the same frame is enough to
        // keep the entity.
        spared->isDestroyed(false);
    };
    auto look = std::make_shared<Flagger>();
    look->Run = [&] { doomedSeenByLaterSystem = contexts.command().HasEntity(doomed) && doomed->isDestroyed(); };
    // The cleaner comes first on purpose. It works in the clean-up phase, after all systems have
    // executed, so its place in the list does not shorten an entity's life.
    MainBootstrap bootstrap = Make({Cleaner(), flag, look});
    bootstrap.Initialize();

    bootstrap.Tick();
    EXPECT_TRUE(doomedSeenByLaterSystem);
    bootstrap.LateTick();
    EXPECT_FALSE(contexts.command().HasEntity(doomed));
    EXPECT_TRUE(contexts.command().HasEntity(spared));
}

TEST_F(MainBootstrapTest, ResetEmptiesContextsRestartsCreationIndicesAndInitializesOnceMore) {
    auto init = std::make_shared<CreatesCommandOnInit>(contexts.command());
    auto system = std::make_shared<AllPhasesSystem>("a", log);
    MainBootstrap bootstrap = Make({init, system});
    bootstrap.Initialize();
    // With the entity from the initialize step there are now four commands, so finding one after
    // the reset cannot be a leftover count.
    for (int i = 0; i < 3; ++i) contexts.command().CreateEntity();
    contexts.skill().CreateEntity()->AddId(5);
    // The front entity is held through a handle and not a raw pointer, because the reset may reuse
    // the object for a new entity.
    ecs::EntityHandle<CommandEntity> kept(contexts.command().GetEntities().front());
    // A disposing system still finds the world it worked on.
    system->OnDispose = [&] { log->push_back("skills at dispose " + std::to_string(contexts.skill().count())); };
    log->clear();

    // Expected sequence: dispose the systems while the contexts are still full, run the
    // resetables, empty the contexts, then start and initialize again.
    bootstrap.Reset();

    EXPECT_EQ(*log,
              (std::vector<std::string>{"a.dispose", "skills at dispose 1", "resetable", "start", "a.init"}));
    EXPECT_EQ(init->Runs, 2);
    EXPECT_EQ(contexts.skill().count(), 0);
    EXPECT_EQ(contexts.skill().creationIndex(), 0);
    ASSERT_EQ(contexts.command().count(), 1);  // only what the initialize step made again
    EXPECT_EQ(contexts.command().GetEntities().front()->creationIndex(), 0);
    // Card id 2 comes from the second run of the initialize step; a survivor of the first run
    // would carry 1.
    EXPECT_EQ(contexts.command().GetEntities().front()->showCardInfo()->CardId, 2);
    // The old first entity's object may be the new one: the kept handle still reads empty.
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_TRUE(bootstrap.IsInitialized());
    EXPECT_FALSE(bootstrap.IsPaused());

    // The disposed system is still in the feature.
    log->clear();
    bootstrap.Tick();
    // The tick shows execute alone, so the reset has already done the initialization and the tick
    // does not repeat it.
    EXPECT_EQ(*log, (std::vector<std::string>{"a.execute"}));
}

TEST_F(MainBootstrapTest, ResetForgetsWhatReactiveSystemsCollectedAndTheyListenAfterwards) {
    auto handler = std::make_shared<ShowCardInfoHandler>(contexts.command());
    MainBootstrap bootstrap = Make({handler, Cleaner()});
    bootstrap.Initialize();
    // The handler has collected this command but gets no tick before the reset, so it must not
    // appear in Handled.
    contexts.command().CreateEntity()->AddShowCardInfo(1);

    bootstrap.Reset();
    // Collectors hold on to the entities they gather. A count of 0 shows that the reset made them
    // let go, not just that the context was emptied.
    EXPECT_EQ(contexts.command().retainedEntitiesCount(), 0);
    contexts.command().CreateEntity()->AddShowCardInfo(2);
    bootstrap.Tick();
    bootstrap.LateTick();

    // Card 1 was forgotten and card 2 arrived, so the handler was emptied and is listening again.
    EXPECT_EQ(handler->Handled, (std::vector<int>{2}));
    EXPECT_EQ(contexts.command().count(), 0);
}

// One step of the reset that is made to fail. The arrange function switches on the fault in either
// the system or the resetable, and the rest of the test is the same for both.
struct FailingResetCase {
    const char* name;
    std::function<void(AllPhasesSystem&, RecordingResetable&)> arrange;
};

class MainBootstrapFailingResetTest : public MainBootstrapTest,
                                      public ::testing::WithParamInterface<FailingResetCase> {};

TEST_P(MainBootstrapFailingResetTest, AFailingStepPropagatesButLeavesTheBootstrapRunning) {
    auto phases = std::make_shared<AllPhasesSystem>("a", log);
    auto handler = std::make_shared<ShowCardInfoHandler>(contexts.command());
    MainBootstrap bootstrap = Make({phases, handler, Cleaner()});
    bootstrap.Initialize();
    // Set after Initialize and right before the reset, so the failure can come from the reset
    // alone.
    GetParam().arrange(*phases, *resetable);

    EXPECT_THROW(bootstrap.Reset(), std::runtime_error);

    // A bootstrap left paused by the exception would ignore the ticks below, and the game would
    // stand still after one failed step.
    EXPECT_FALSE(bootstrap.IsPaused());
    phases->FailDispose = false;
    resetable->Fail = false;
    contexts.command().CreateEntity()->AddShowCardInfo(9);
    bootstrap.Tick();
    bootstrap.LateTick();
    EXPECT_EQ(handler->Handled, (std::vector<int>{9}));  // still listening
    EXPECT_EQ(contexts.command().count(), 0);             // clean-up still runs
}

// The case name becomes the suffix of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, MainBootstrapFailingResetTest,
    ::testing::Values(FailingResetCase{"Dispose", [](AllPhasesSystem& s, RecordingResetable&) { s.FailDispose = true; }},
                      FailingResetCase{"Resetable", [](AllPhasesSystem&, RecordingResetable& r) { r.Fail = true; }}),
    [](const ::testing::TestParamInfo<FailingResetCase>& info) { return std::string(info.param.name); });

TEST_F(MainBootstrapTest, DisposeDisposesThenStopsReactiveSystemsAndEmptiesContexts) {
    auto phases = std::make_shared<AllPhasesSystem>("a", log);
    auto handler = std::make_shared<ShowCardInfoHandler>(contexts.command());
    // No cleaner is in the list, so the context being empty afterwards is the work of Dispose
    // itself.
    MainBootstrap bootstrap = Make({phases, handler});
    bootstrap.Initialize();
    contexts.command().CreateEntity()->AddShowCardInfo(1);
    log->clear();

    bootstrap.Dispose();

    // Unlike a reset, there is no "resetable", "start" or "a.init" line: nothing is prepared for
    // another run.
    EXPECT_EQ(*log, (std::vector<std::string>{"a.dispose"}));
    EXPECT_EQ(contexts.command().count(), 0);
    EXPECT_EQ(contexts.command().creationIndex(), 0);
    contexts.command().CreateEntity()->AddShowCardInfo(2);
    // The handler is called directly because the bootstrap is finished. The cast is needed since
    // the class's own protected Execute, which takes a list, hides the one without arguments.
    static_cast<ecs::IExecuteSystem&>(*handler).Execute();
    EXPECT_TRUE(handler->Handled.empty());  // deactivated: nothing collected
}

}  // namespace
}  // namespace tindrel
