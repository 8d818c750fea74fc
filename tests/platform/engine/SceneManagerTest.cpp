/*
 * Drives the scene manager inside a whole Application and checks when loads and unloads take
 * effect, in what order service hooks run, and how failures are contained. A load or unload
 * request just queues work: Step() runs a frame and carries out the queue at its end, and the
 * operation reports itself done one Step() later. SceneRig supplies the application with a
 * recording service at project level; tests register their scenes, call Run(), and then compare
 * the recorded lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineInstaller.h"
#include "tests/platform/engine/EngineTestKit.h"

namespace tindrel::engine {
namespace {

using testing::Installs;
using testing::Recorder;
using testing::StageContext;
using testing::StageService;

// Bound in the project container only.
struct ProjectSettings {};

struct SceneRig {
    SceneRig() {
        app.Project().Add<EngineInstaller>(app);
        // The function reads recorder and settings through this, so the rig must not be moved or
        // copied while the installer may still run.
        app.Project().Add<testing::FunctionInstaller>([this](di::Container& container) {
            container.Bind<StageService>().FromInstance(std::make_shared<StageService>(recorder, "project"));
            container.Bind<ProjectSettings>().FromInstance(settings);
        });
    }
    void Run() {
        app.Project().Run();
        // Drops what the project's own start wrote, so tests see just the lines of their scenes
        // and frames.
        recorder->Lines.clear();
    }
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < app.Scenes().SceneCount(); ++i) names.push_back(app.Scenes().GetSceneAt(i)->Name());
        return names;
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<ProjectSettings> settings = std::make_shared<ProjectSettings>();
    // Mutable so that LoadedNames() can be const and still use the application as a non-const
    // object. Declared last, it is destroyed before the recorder and settings.
    mutable Application app;
};

TEST(SceneManagerTest, AnAdditiveLoadAndItsUnloadRunAtTheEndOfFramesWithProgress) {
    SceneRig rig;
    rig.app.Registry().Add({"Game", {StageContext("GameContext", rig.recorder, "game")}});
    rig.Run();
    auto& scenes = rig.app.Scenes();

    // Two frames are needed from here: the first does the work, the second announces it. Until the
    // first Step() there is no progress and no scene.
    auto load = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    int completions = 0;
    auto completed = load->Completed().Subscribe([&] { ++completions; });
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    EXPECT_EQ(scenes.SceneCount(), 0u);

    rig.app.Step(0.0f);  // the work: the scene is there and its context has run
    EXPECT_FLOAT_EQ(load->Progress(), AsyncOperation::WorkDoneProgress);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rig.LoadedNames(), std::vector<std::string>{"Game"});
    auto context = scenes.FindSceneContext("GameContext");
    ASSERT_TRUE(context);
    ASSERT_NE(context->Container(), nullptr);
    // The project container is the parent, which is how scene services reach project bindings.
    EXPECT_EQ(context->Container()->Parent(), &rig.app.Project().Container());
    EXPECT_EQ(rig.recorder->CountOf("initialize game"), 1u);

    rig.app.Step(0.0f);  // the completion
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // A handler added after completion is called at once, inside Subscribe, so late callers need
    // not check IsDone() first.
    bool lateHandlerRan = false;
    auto late = load->Completed().Subscribe([&] { lateHandlerRan = true; });
    EXPECT_TRUE(lateHandlerRan);
    // Two frames have run but there is one tick, since the scene arrived at the end of the first.
    EXPECT_EQ(rig.recorder->CountOf("tick game"), 1u);  // from the frame after the load on

    auto unload = scenes.UnloadSceneAsync("Game");
    rig.recorder->Lines.clear();
    rig.app.Step(0.0f);
    // Ticked for the last time in this frame, then torn down at its end.
    EXPECT_EQ(rig.recorder->Lines,
              (std::vector<std::string>{"tick project", "tick game", "late project", "late game", "dispose game"}));
    EXPECT_EQ(scenes.SceneCount(), 0u);
    // The scene manager no longer finds the context, but the test's own pointer keeps the object
    // alive, so its disposed state can still be read.
    EXPECT_EQ(scenes.FindSceneContext("GameContext"), nullptr);
    EXPECT_TRUE(context->IsDisposed());
    EXPECT_EQ(rig.app.Project().Container().ChildCount(), 0u);
    EXPECT_FALSE(unload->IsDone());
    rig.app.Step(0.0f);
    EXPECT_TRUE(unload->IsDone());
    // The lines were cleared before the unloading frame, so this one tick is from that frame and
    // the frame after it added none.
    EXPECT_EQ(rig.recorder->CountOf("tick game"), 1u);
}

TEST(SceneManagerTest, ASingleLoadReplacesEveryLoadedScene) {
    SceneRig rig;
    rig.app.Registry().Add({"Menu", {StageContext("MenuContext", rig.recorder, "menu")}});
    rig.app.Registry().Add({"Overlay", {StageContext("OverlayContext", rig.recorder, "overlay")}});
    rig.app.Registry().Add({"LoadScreen", {StageContext("LoadContext", rig.recorder, "load")}});
    rig.Run();
    auto& scenes = rig.app.Scenes();
    scenes.LoadSceneAsync("Menu", LoadSceneMode::Single);
    scenes.LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    rig.app.Step(0.0f);
    EXPECT_EQ(rig.LoadedNames(), (std::vector<std::string>{"Menu", "Overlay"}));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Menu");
    // Fetched now because the name can no longer be looked up once the scene is replaced.
    auto menu = scenes.GetSceneByName("Menu");
    rig.recorder->Lines.clear();

    scenes.LoadSceneAsync("LoadScreen", LoadSceneMode::Single);
    // One frame covers the whole exchange. There is no "tick load" in the record because the new
    // scene starts after that frame's ticks.
    rig.app.Step(0.0f);

    EXPECT_EQ(rig.LoadedNames(), std::vector<std::string>{"LoadScreen"});
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "LoadScreen");
    EXPECT_FALSE(menu->IsLoaded());
    // Latest scene first; the new scene's services start after the old ones ended.
    EXPECT_EQ(rig.recorder->Lines,
              (std::vector<std::string>{"tick project", "tick menu", "tick overlay", "late project", "late menu",
                                        "late overlay", "dispose overlay", "dispose menu", "initialize load"}));
    // Two scene containers went and one came, so a single child remains.
    EXPECT_EQ(rig.app.Project().Container().ChildCount(), 1u);
}

TEST(SceneManagerTest, RequestsOfOneFrameAreCarriedOutInTheOrderMade) {
    struct Case {
        const char* title;
        std::vector<std::pair<std::string, LoadSceneMode>> loads;
        std::vector<std::string> loaded;
    };
    // In the second row B is loaded first and A, being a single load, then removes it, which
    // leaves A. In the third row the same name gives two separate entries.
    const std::vector<Case> cases{
        {"single then additive keeps both", {{"A", LoadSceneMode::Single}, {"B", LoadSceneMode::Additive}}, {"A", "B"}},
        {"additive then single keeps the last", {{"B", LoadSceneMode::Additive}, {"A", LoadSceneMode::Single}}, {"A"}},
        {"a scene may be loaded twice", {{"A", LoadSceneMode::Additive}, {"A", LoadSceneMode::Additive}}, {"A", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A new rig for each case, so no scene carries over to the next. The scenes need no
        // contexts, as only their names are compared.
        SceneRig rig;
        rig.app.Registry().Add({"A", {}});
        rig.app.Registry().Add({"B", {}});
        rig.Run();
        for (const auto& [name, mode] : c.loads) rig.app.Scenes().LoadSceneAsync(name, mode);
        rig.app.Step(0.0f);
        EXPECT_EQ(rig.LoadedNames(), c.loaded);
    }
}

// A scene service that needs the project's bindings and the engine's.
class GameService {
public:
    using Deps = di::Inject<ProjectSettings, ITime, ISceneManager>;
    // Takes its arguments in the order in which Deps lists the types; change the two together.
    GameService(std::shared_ptr<ProjectSettings> settings, std::shared_ptr<ITime> time,
                std::shared_ptr<ISceneManager> scenes)
        : Settings(std::move(settings)), Time(std::move(time)), Scenes(std::move(scenes)) {}
    std::shared_ptr<ProjectSettings> Settings;
    std::shared_ptr<ITime> Time;
    std::shared_ptr<ISceneManager> Scenes;
};

TEST(SceneManagerTest, AnOnDemandContextRunsWhenAskedAndFindIsFirstFound) {
    SceneRig rig;
    // Both scenes get a context with the same object name. Only the service name differs, which
    // lets the recorder tell which of the two ran.
    auto onDemand = [&](const std::string& name) {
        SceneContextDefinition context = StageContext("GameContext", rig.recorder, name, ContextRunMode::OnDemand);
        context.Installers.push_back(Installs([](di::Container& container) { container.Bind<GameService>().AsSingle(); }));
        return context;
    };
    rig.app.Registry().Add({"Game", {onDemand("first")}});
    rig.app.Registry().Add({"Copy", {StageContext("Other", rig.recorder, "other"), onDemand("second")}});
    rig.Run();
    auto& scenes = rig.app.Scenes();
    scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    scenes.LoadSceneAsync("Copy", LoadSceneMode::Additive);
    rig.app.Step(0.0f);

    // Both scenes hold a "GameContext"; the one in the scene loaded first is returned. The name
    // match is case-sensitive, and an on-demand context has no container until it is run.
    auto context = scenes.FindSceneContext("GameContext");
    ASSERT_TRUE(context);
    EXPECT_EQ(context, scenes.GetSceneByName("Game")->Contexts()[0]);
    EXPECT_EQ(scenes.FindSceneContext("gamecontext"), nullptr);
    EXPECT_FALSE(context->HasRun());
    EXPECT_EQ(context->Container(), nullptr);
    EXPECT_EQ(rig.recorder->CountOf("initialize first"), 0u);

    int resolved = 0;
    auto onResolved = context->Resolved().Subscribe([&] { ++resolved; });
    // Takes effect before it returns: the container, the Resolved event and the service's
    // Initialize need no Step(). The context of the same name in the other scene stays as it was.
    context->Run();

    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(rig.recorder->CountOf("initialize first"), 1u);
    EXPECT_EQ(rig.recorder->CountOf("initialize second"), 0u);
    auto service = context->Container()->Resolve<GameService>();
    EXPECT_EQ(service->Settings, rig.settings);
    // Compares addresses: the scene's service gets the application's own clock and scene manager,
    // not others of the same type.
    EXPECT_EQ(service->Time.get(), &rig.app.Time());
    EXPECT_EQ(service->Scenes.get(), &rig.app.Scenes());
    // A context runs once. The second attempt throws and does not raise Resolved again.
    EXPECT_THROW(context->Run(), core::InvalidOperationException);
    EXPECT_EQ(resolved, 1);

    // Its services now take part in the frame, after the ones already running.
    rig.recorder->Lines.clear();
    rig.app.Step(0.0f);
    // Game was loaded before Copy, yet "first" follows "other": the order comes from when a
    // context ran, not from when its scene was loaded.
    EXPECT_EQ(rig.recorder->Lines, (std::vector<std::string>{"tick project", "tick other", "tick first", "late project",
                                                             "late other", "late first"}));
}

TEST(SceneManagerTest, AFailingContextDoesNotStopTheLoadOrItsCompletion) {
    SceneRig rig;
    SceneContextDefinition broken;
    broken.ObjectName = "Broken";
    broken.Installers.push_back(Installs([](di::Container&) { throw std::runtime_error("bad installer"); }));
    // The broken context stands first, so the recorded "initialize game" shows that the loop over
    // contexts went on after the exception.
    rig.app.Registry().Add({"Game", {broken, StageContext("GameContext", rig.recorder, "game")}});
    rig.Run();
    core::LogCapture log;

    auto load = rig.app.Scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    // One frame for the work and one for the completion; the failure delays neither.
    rig.app.Step(0.0f);
    rig.app.Step(0.0f);

    EXPECT_TRUE(log.Contains("[SceneManager] bad installer"));
    EXPECT_EQ(rig.recorder->CountOf("initialize game"), 1u);
    EXPECT_TRUE(load->IsDone());
    // The half-built container goes with its scene.
    rig.app.Scenes().UnloadSceneAsync("Game");
    rig.app.Step(0.0f);
    EXPECT_EQ(rig.app.Project().Container().ChildCount(), 0u);
}

TEST(SceneManagerTest, UnknownAndAbsentScenes) {
    SceneRig rig;
    rig.app.Registry().Add({"Game", {}});
    rig.Run();
    auto& scenes = rig.app.Scenes();

    // Names missing from the registry are refused in the call itself, so the caller gets the
    // exception and, as the pending count shows, nothing is queued.
    EXPECT_THROW(scenes.LoadSceneAsync("Nowhere", LoadSceneMode::Single), core::KeyNotFoundException);
    EXPECT_THROW(scenes.UnloadSceneAsync("Nowhere"), core::KeyNotFoundException);
    EXPECT_THROW(rig.app.Registry().Add({"Game", {}}), core::ArgumentException);
    EXPECT_EQ(scenes.PendingOperationCount(), 0u);

    core::LogCapture log;
    // A registered scene that is not loaded is a different matter: the request is accepted, the
    // frame logs a message, and the operation still completes, so whoever waits for it is not left
    // hanging.
    auto unload = scenes.UnloadSceneAsync("Game");
    rig.app.Step(0.0f);
    rig.app.Step(0.0f);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(log.Contains("[SceneManager] Cannot unload scene Game: it is not loaded"));
    // Reports failure by its return value, unlike the calls above that throw.
    EXPECT_FALSE(scenes.SetActiveScene("Game"));
    EXPECT_EQ(scenes.GetActiveScene(), nullptr);
}

TEST(SceneManagerTest, TheActiveScene) {
    SceneRig rig;
    rig.app.Registry().Add({"LoadScreen", {}});
    rig.app.Registry().Add({"Game", {}});
    rig.Run();
    auto& scenes = rig.app.Scenes();
    scenes.LoadSceneAsync("LoadScreen", LoadSceneMode::Single);
    scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    rig.app.Step(0.0f);
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "LoadScreen");  // an additive load leaves it

    EXPECT_TRUE(scenes.SetActiveScene("Game"));  // at once, not at the end of the frame
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Game");

    scenes.UnloadSceneAsync("Game");
    rig.app.Step(0.0f);
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "LoadScreen");  // the first scene left takes over
    scenes.UnloadSceneAsync("LoadScreen");
    rig.app.Step(0.0f);
    // With no scene left the result is null, so callers have to check it before use.
    EXPECT_EQ(scenes.GetActiveScene(), nullptr);
}

}  // namespace
}  // namespace tindrel::engine
