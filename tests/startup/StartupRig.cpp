/*
 * Builds the game's composition over in-memory services and drives it frame by frame from a test.
 * The installers from TestExtensions go into GameComposition, which starts inside the rig's
 * constructor; each later frame first answers on the signal bus the calls collected by the
 * recording API, then steps the application. Waiting, entering the game, tapping and dragging are
 * built on that frame. The rig and the containers share the same API and clock objects, while the
 * ECS contexts belong to the whole process.
 */
#include "tests/startup/StartupRig.h"

#include <algorithm>
#include <functional>

#include "backend/account/NetRequestService.h"
#include "startup/composition/BackendInstaller.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "ui/gameplay/tutorial/TutorialInstaller.h"
#include "tests/support/webapi/MemoryWebApiAssets.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalAdventureMapStatsResponse.h"
#include "foundation/signals/SignalApplicationSettings.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "foundation/signals/SignalLootboxesListReceived.h"
#include "foundation/signals/SignalOffersAndBonuses.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalServerSaveTutorialResult.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "platform/core/SeededRandom.h"
#include "platform/di/Container.h"
#include "platform/engine/HeadlessClipboard.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/engine/HeadlessShareIntent.h"
#include "platform/engine/SceneContext.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Element.h"
#include "ui/framework/stage/UiStage.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/support/backend/BackendFakes.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/core/ManualClock.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/FakeSaveServices.h"
#include "tests/support/progression/CardWorld.h"

namespace tindrel::testing {

namespace {

// The instance is made when the installer runs, so two containers set up by the same installer get
// separate objects.
template <class Contract, class Impl>
void BindNew(di::Container& container) {
    container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(std::make_shared<Impl>()));
}

}  // namespace

std::filesystem::path ContentFolder() { return std::filesystem::path(TINDREL_SOURCE_DIR) / "content"; }

// Nothing is bound here: the lambdas run later, when a container is installed, and so hold the API
// and the clock by shared pointer rather than by reference to these parameters.
CompositionExtensions TestExtensions(std::shared_ptr<RecordingValtorApiManager> api,
                                     std::shared_ptr<ManualTimeProvider> clock, RigTutorial tutorial) {
    CompositionExtensions extensions;
    extensions.Platform = Installer([](di::Container& container) {
        BindNew<prefs::IPlayerPrefs, prefs::MemoryPlayerPrefs>(container);
        BindNew<engine::IDeviceInfo, FixedDeviceInfo>(container);
        BindNew<engine::IReachability, engine::HeadlessReachability>(container);
        BindNew<engine::IUrlOpener, engine::HeadlessUrlOpener>(container);
        BindNew<engine::IClipboard, engine::HeadlessClipboard>(container);
        BindNew<engine::IShareIntent, engine::HeadlessShareIntent>(container);
        BindNew<core::IClock, ManualClock>(container);
        // A fixed seed gives the same sequence of draws in every run.
        container.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>(7u));
        BindNew<web::IWebRequestService, web::FakeWebRequestService>(container);
        BindNew<ui::IAudioBackend, ui::RecordingAudioBackend>(container);
    });
    extensions.Backend = Installer([api, clock](di::Container& container) {
        container.Bind<IValtorApiManager>().FromInstance(std::static_pointer_cast<IValtorApiManager>(api));
        container.Bind<ITimeProvider>().FromInstance(std::static_pointer_cast<ITimeProvider>(clock));
        container.Bind<INetRequestService>().To<NetRequestService>();
        BackendInstaller::BindWebApiClient(container, std::make_shared<MemoryWebApiAssets>());
    });
    // The tutorial and the screens, recording where a test reads them.
    extensions.Game.push_back(Installer([tutorial](di::Container& container) {
        if (tutorial == RigTutorial::Done) {
            BindNew<ITutorialController, FixedTutorial>(container);
            BindNoTutorialRunning(container);
        } else {
            InstallTutorial(container);
        }
        BindHeadlessScreens(container);
    }));
    return extensions;
}

// The composition has started when the constructor returns, but no frame has run yet, so Silent
// and AnswerProgress set right after it still apply to the first answers.
StartupRig::StartupRig(bool answerBackend, std::vector<engine::InstallerFactory> gameInstallers,
                       std::vector<engine::InstallerFactory> menuInstallers,
                       std::vector<engine::InstallerFactory> loadScreenInstallers)
    : AnswerBackend(answerBackend) {
    Compose(RigTutorial::Done, std::move(gameInstallers), std::move(menuInstallers), std::move(loadScreenInstallers));
}

StartupRig::StartupRig(RigTutorial tutorial, std::vector<engine::InstallerFactory> gameInstallers)
    : AnswerBackend(true) {
    Compose(tutorial, std::move(gameInstallers), {}, {});
}

StartupRig::StartupRig(const BuildSetting& buildSetting) : AnswerBackend(true) {
    Compose(RigTutorial::Done, {}, {}, {}, buildSetting);
}

void StartupRig::Compose(RigTutorial tutorial, std::vector<engine::InstallerFactory> gameInstallers,
                         std::vector<engine::InstallerFactory> menuInstallers,
                         std::vector<engine::InstallerFactory> loadScreenInstallers,
                         const BuildSetting& buildSetting) {
    CompositionSettings settings;
    settings.ContentFolder = ContentFolder();
    settings.BuildSetting = buildSetting;
    CompositionExtensions extensions = TestExtensions(Api, Clock, tutorial);
    // Appended after the rig's own game installer, so a test's installer can rebind what that one
    // bound.
    for (auto& installer : gameInstallers) extensions.Game.push_back(std::move(installer));
    extensions.Menu = std::move(menuInstallers);
    extensions.LoadScreen = std::move(loadScreenInstallers);
    Composition = std::make_unique<GameComposition>(Application, settings, std::move(extensions));
    Composition->Start();
}

// The order matters: the scenes go first, while the project container is still alive, then that
// container is disposed, and the contexts are reset last. Without the reset, entities would carry
// over to the next rig in the process.
StartupRig::~StartupRig() {
    Application.Scenes().UnloadAll();
    Application.Project().Dispose();
    Contexts::sharedInstance().Reset();
}

// `answered` is a cursor into the recorded calls: with three calls and a cursor of 1, the second
// and third are handled and it ends at 3. The size is read again on each pass, so a call recorded
// while an answer is being handled is answered in this same run. A name without a branch below is
// passed over.
void AnswerLoadingRequests(const RecordingValtorApiManager& api, di::SignalBus& bus, size_t& answered,
                           const std::vector<std::string>& silent) {
    for (; answered < api.Calls.size(); ++answered) {
        // A copy, because a handler may record another call during Fire, and the growing vector
        // would invalidate a reference.
        const std::string call = api.Calls[answered];
        // The cursor moves past a silent call too, so taking the name out of the list later brings
        // no late answer; only new calls get one.
        if (std::find(silent.begin(), silent.end(), call) != silent.end()) continue;
        if (call == "RetrieveProgress") {
            bus.Fire(SignalRetrieveServerProgress(ValtorApiErrorCode::Success, "", ""));
        } else if (call == "GetAdventureMapStats") {
            GetAdventureMapStatsReply reply;
            reply.Level = 1;
            bus.Fire(SignalAdventureMapStatsResponse(reply));
        } else if (call == "GetApplicationSettings") {
            bus.Fire(SignalApplicationSettings(ApplicationSettingsReply{}));
        } else if (call == "GetAvailableMemberships") {
            bus.Fire(SignalAvailableMembership(AvailableMembershipsReply{}));
        } else if (call == "GetOffersAndBonuses") {
            bus.Fire(SignalOffersAndBonuses(ValtorApiErrorCode::Success, GetOffersAndBonusesReply{}));
        } else if (call == "GetCards") {
            bus.Fire(SignalCardsListReceive(ValtorApiErrorCode::Success, GetCardsReply{}));
        } else if (call == "GetLootboxes") {
            bus.Fire(SignalLootboxesListReceived(ValtorApiErrorCode::Success, GetLootboxesInfoReply{}));
        } else if (call == "SaveProgress") {
            bus.Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::Success));
        } else if (call == "SaveTutorial") {
            bus.Fire(SignalServerSaveTutorialResult(ValtorApiErrorCode::Success));
        } else if (call == "GetUsualLootboxUpdateAt") {
            bus.Fire(SignalStockRefreshTimeReceived(ValtorApiErrorCode::Success, GetUsualLootboxUpdateAtReply{}));
        }
    }
}

// Progress requests are counted apart because the cursor in AnswerLoadingRequests has already gone
// past them. If RetrieveProgress is not in Silent, a request gets both the empty answer and the
// test's own.
void StartupRig::Answer() {
    if (!AnswerBackend) return;
    auto bus = Composition->ProjectContainer().Resolve<di::SignalBus>();
    AnswerLoadingRequests(*Api, *bus, _answered, Silent);
    if (!AnswerProgress) return;
    // The count is taken once, so a progress request sent by an answer waits for the next frame.
    // The counter stands still while AnswerProgress is unset: set after two requests, it answers
    // both of those at once.
    for (const size_t asked = Api->Count("RetrieveProgress"); _progressAnswered < asked; ++_progressAnswered) {
        AnswerProgress(*bus);
    }
}

void StartupRig::Frame() {
    Answer();
    Application.Step(1.0f / 60.0f);
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame and one that comes true in the final frame still counts. The default limit of 600
// frames is ten seconds of game time.
bool StartupRig::Until(const std::function<bool()>& done, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

LoadLevelService& StartupRig::Loading() {
    return *Composition->ProjectContainer().Resolve<LoadLevelService>();
}

bool StartupRig::InGame() { return Composition->IsPlayable(); }

// The operands run strictly in order: reach the menu, start the load, wait until playable. Each
// wait has its own limit of 600 frames, and a refused LoadGame ends the attempt without waiting.
di::Container* StartupRig::EnterGame() {
    if (!Until([&] { return InMenu(); }) || !Loading().LoadGame(false) || !Until([&] { return InGame(); })) {
        return nullptr;
    }
    auto context = Application.Scenes().FindSceneContext(LoadLevelService::GameContextName);
    return context ? context->Container() : nullptr;
}

// A loaded menu scene is not enough: it must be the sole scene, and no loading may still be
// running.
bool StartupRig::InMenu() {
    auto menu = Application.Scenes().GetSceneByName(LoadLevelService::MenuScene);
    auto processor = Loading().CurrentProcessor();
    return menu && Application.Scenes().SceneCount() == 1 && (!processor || !processor->IsRunning());
}

// Depth-first search in child order, where the first match wins. An inactive node hides its whole
// subtree, so an element under an inactive parent is not found. The caller does not own the node
// and should look it up again after a frame that may change the tree.
ui::Node* StartupRig::Element(const std::string& name) {
    ui::Node* found = nullptr;
    std::function<void(ui::Node&)> walk = [&](ui::Node& node) {
        if (found || !node.ActiveSelf()) return;
        if (const auto* mark = node.GetComponent<ui::Element>(); mark && mark->Name == name) found = &node;
        for (const auto& child : node.Children()) walk(*child);
    };
    for (const auto& root : Composition->ProjectContainer().Resolve<UiStage>()->Scene().Roots()) walk(*root);
    return found;
}

// True means the tap was sent, not that the element reacted: the event system gets only a
// position, so a disabled button still gives true.
bool StartupRig::Click(const std::string& name) {
    ui::Node* node = Element(name);
    if (!node) return false;
    const ui::Vector2 centre = node->WorldRect().Center();
    auto& events = Composition->ProjectContainer().Resolve<UiStage>()->Events();
    events.PointerDown(0, centre);
    events.PointerUp(0, centre);
    Frame();
    return true;
}

bool StartupRig::Drag(const std::string& from, const std::string& to, int moves) {
    ui::Node* start = Element(from);
    ui::Node* end = Element(to);
    if (!start || !end) return false;
    // Both centres are read before the press, so a target that moves during the drag is not
    // followed.
    const ui::Vector2 a = start->WorldRect().Center();
    const ui::Vector2 b = end->WorldRect().Center();
    auto& events = Composition->ProjectContainer().Resolve<UiStage>()->Events();
    events.PointerDown(0, a);
    Frame();
    for (int i = 1; i <= moves; ++i) {
        // Evenly spaced points, the last one on the target: from x 100 to x 160 in six moves gives
        // 110, 120 and so on up to 160. With zero moves the loop is skipped, so nothing is divided
        // by zero.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        events.PointerMove(0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        Frame();
    }
    events.PointerUp(0, b);
    Frame();
    return true;
}

di::Container* StartupRig::SceneContainer(const std::string& contextName) {
    auto context = Application.Scenes().FindSceneContext(contextName);
    return context ? context->Container() : nullptr;
}

StartupRig::Census StartupRig::Count() { return CountOf(Application, *Composition); }

// Static, so it can also measure an application and composition made without a rig. Entities are
// summed over the process-wide contexts and so include those of any other composition alive at the
// time.
StartupRig::Census StartupRig::CountOf(engine::Application& application, GameComposition& composition) {
    Census census;
    census.Subscriptions = composition.ProjectContainer().Bus().SubscriptionCount();
    census.Timers = application.Scheduler().PendingCount();
    Contexts& world = Contexts::sharedInstance();
    for (ecs::IContext* context : world.allContexts()) census.Entities += static_cast<size_t>(context->count());
    census.Scenes = application.Scenes().SceneCount();
    census.Children = composition.ProjectContainer().ChildCount();
    return census;
}

}  // namespace tindrel::testing
