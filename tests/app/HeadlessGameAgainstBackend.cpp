/*
 * Drives a headless game against a local backend, acting through pointer events and comparing the
 * balances both sides hold. Construction starts the first scene but steps no frames; from then on
 * game time and backend time advance together in Frame. Waits go through Until, which alternates a
 * condition check with one Frame, so the game progresses only while a helper is waiting or acting.
 * Helpers that use Game() without a null check need the game scene loaded first.
 */
#include "tests/app/HeadlessGameAgainstBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>

#include "app/AppOptions.h"
#include "app/StartupComposition.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Element.h"
#include "platform/web/IWebRequestService.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "startup/loading/LoadLevelService.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/WindowController.h"
#include "webapi/assets/FileWebApiAssets.h"

namespace tindrel::testing {

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value) : _name(std::move(name)) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. A
    // variable set to an empty string still counts as set, so it comes back empty rather than
    // unset.
    if (const char* was = std::getenv(_name.c_str())) _was = was;
    ::setenv(_name.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (_was) {
        ::setenv(_name.c_str(), _was->c_str(), 1);
    } else {
        ::unsetenv(_name.c_str());
    }
}

void StartHeadlessGame(engine::Application& application, app::StartupComposition& composition,
                       const std::string& backendDomain, const std::filesystem::path& dataFolder) {
    app::AppOptions options;
    options.Headless = true;
    options.Content = ContentFolder();
    options.DataFolder = dataFolder;
    options.Backend = backendDomain;
    options.AcceptPrivacyPolicy = true;
    composition.Compose(application, options);
    application.Project().Run();
    // The project container is resolved only after Run. The consent flag is stored before the
    // first scene is requested, so code in that scene already finds it saved.
    auto data = application.Project().Container().Resolve<IDataService>();
    data->SetBool(StoredKeys::PrivacyPolicy, true);
    data->Save();
    application.Scenes().LoadSceneAsync(composition.FirstScene(), engine::LoadSceneMode::Single);
}

// Scenes are unloaded while the project container still exists, and the shared Contexts are reset
// last. Contexts outlive the application object, so without the reset entities could carry over
// into the next game in the same process.
void EndHeadlessGame(engine::Application& application) {
    application.Scenes().UnloadAll();
    application.Project().Dispose();
    Contexts::sharedInstance().Reset();
}

namespace {

// Matches the 1000 / 60 milliseconds per frame that Frame adds to the backend clock; change both
// together or the two clocks drift apart.
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr auto WaitWallClock = std::chrono::seconds(60);
constexpr int DragSteps = 6;

CompositionExtensions HeadlessGameWithoutTutorial() {
    CompositionExtensions extensions;
    // Holds a factory instead of an installer, so every call builds a fresh one.
    extensions.Game.push_back(
        []() -> std::unique_ptr<di::Installer> { return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/true); });
    return extensions;
}

}  // namespace

void PrintTo(const Balances& balances, std::ostream* out) {
    *out << "{hard " << balances.Hard << ", science " << balances.Science << "}";
}

// Key and Backend both receive LocalKey, and the app id comes from the same content folder the
// game is started with, so client and backend agree on their credentials.
GameAgainstLocalBackend::GameAgainstLocalBackend()
    : Key(FileWebApiAssets::KeyVariable, LocalKey),
      Backend(BackendFolder.Path() / "backend.db", {}, DemoContent(),
              {FileWebApiAssets(ContentFolder()).LoadSettings().AppId, LocalKey}),
      Composition(HeadlessGameWithoutTutorial()) {
    StartHeadlessGame(Application, Composition, Backend.Domain(), DataFolder.Path());
}

// Runs before any member is destroyed, so the backend and the key variable still exist while the
// game shuts down.
GameAgainstLocalBackend::~GameAgainstLocalBackend() { EndHeadlessGame(Application); }

void GameAgainstLocalBackend::Frame() {
    Application.Step(FrameSeconds);
    ++_frames;
    // Computed from the total frame count, so rounding never accumulates: after 90 frames the
    // backend is 1500 ms past its starting point.
    Backend.SetNow(LocalStartMilliseconds + _frames * 1000 / 60 + AwayMilliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The limit is wall-clock time, not game time. The condition is tested before the first frame, so
// one that already holds costs no frame.
bool GameAgainstLocalBackend::Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + WaitWallClock;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        Frame();
    }
    // The last Frame may have met the condition just as the deadline passed.
    return done();
}

// Requires ten quiet frames in a row, since a finished response may trigger another request a
// frame or so later. If one appears after seven quiet frames, the count restarts from zero.
bool GameAgainstLocalBackend::Settle() {
    auto web = Application.Project().Container().Resolve<web::IWebRequestService>();
    for (int quiet = 0; quiet < 10;) {
        if (!Until([&] { return web->PendingCount() == 0; })) return false;
        Frame();
        quiet = web->PendingCount() == 0 ? quiet + 1 : 0;
    }
    return true;
}

bool GameAgainstLocalBackend::ReturnThroughMenu() {
    if (!Application.Project().Container().Resolve<LoadLevelService>()->LoadMenu()) return false;
    // Waits for the old game to stop being playable first; otherwise the next wait could succeed
    // at once on the game being left.
    if (!Until([&] { return !Composition.IsPlayable(); })) return false;
    return Until([&] { return Composition.IsPlayable(); });
}

di::Container* GameAgainstLocalBackend::Game() {
    auto context = Application.Scenes().FindSceneContext(LoadLevelService::GameContextName);
    return context ? context->Container() : nullptr;
}

UiStage& GameAgainstLocalBackend::Stage() { return *Application.Project().Container().Resolve<UiStage>(); }

std::string GameAgainstLocalBackend::TopWindow() {
    const auto& stack = Game()->Resolve<WindowController>()->Stack();
    return stack.empty() ? std::string() : stack.back()->Name();
}

bool GameAgainstLocalBackend::OnStack(const std::string& name) {
    const auto& stack = Game()->Resolve<WindowController>()->Stack();
    return std::any_of(stack.begin(), stack.end(), [&](const auto& window) { return window->Name() == name; });
}

ui::Node* GameAgainstLocalBackend::Element(const std::string& name) {
    ui::Node* found = nullptr;
    std::function<void(ui::Node&)> walk = [&](ui::Node& node) {
        // An inactive node hides its whole subtree, and once a match is found the remaining visits
        // return at once. The first match in depth-first order wins.
        if (found || !node.ActiveSelf()) return;
        if (const auto* mark = node.GetComponent<ui::Element>(); mark && mark->Name == name) found = &node;
        for (const auto& child : node.Children()) walk(*child);
    };
    for (const auto& root : Stage().Scene().Roots()) walk(*root);
    return found;
}

// True means the press and release were sent at the element's centre, not that anything reacted.
bool GameAgainstLocalBackend::Click(const std::string& name) {
    if (!Until([&] { return Stage().Events().IsEnabled(); })) return false;
    ui::Node* node = Element(name);
    if (!node) return false;
    const ui::Vector2 centre = node->WorldRect().Center();
    Stage().Events().PointerDown(0, centre);
    Stage().Events().PointerUp(0, centre);
    Frame();
    return true;
}

bool GameAgainstLocalBackend::Drag(const std::string& from, const std::string& to) {
    if (!Until([&] { return Stage().Events().IsEnabled(); })) return false;
    ui::Node* start = Element(from);
    ui::Node* end = Element(to);
    if (!start || !end) return false;
    const ui::Vector2 a = start->WorldRect().Center();
    const ui::Vector2 b = end->WorldRect().Center();
    Stage().Events().PointerDown(0, a);
    Frame();
    // Moves in equal steps, one per frame, ending exactly on the target: from x = 0 to x = 60 the
    // pointer visits 10, 20, 30, 40, 50 and 60.
    for (int i = 1; i <= DragSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(DragSteps);
        Stage().Events().PointerMove(0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        Frame();
    }
    Stage().Events().PointerUp(0, b);
    Frame();
    return true;
}

Balances GameAgainstLocalBackend::Server() {
    auto lock = Backend.Db().Lock();
    auto row = Backend.Db().Prepare("SELECT hard, science FROM players");
    Balances balances;
    if (row.Step()) balances = {row.Int(0), row.Int(1)};
    return balances;
}

Balances GameAgainstLocalBackend::Client() {
    auto currencies = Game()->Resolve<ICurrenciesService>();
    auto amount = [&](ECurrencyType type) { return currencies->GetCurrency(type).currencyAmount()->Value.get_si(); };
    return {amount(ECurrencyType::Hard), amount(ECurrencyType::Science)};
}

void GameAgainstLocalBackend::SetServerHard(std::int64_t hard) {
    auto lock = Backend.Db().Lock();
    // Has no WHERE clause, so every player row gets the amount.
    Backend.Db().Prepare("UPDATE players SET hard = ?1").Bind(1, hard).Run();
}

bool GameAgainstLocalBackend::FundPlayer(std::int64_t hard) {
    SetServerHard(hard);
    Game()->Resolve<IValtorApiManager>()->TokenValidation();
    // Success is judged by the client's own balance, not by the database write.
    return Until([&] { return Client().Hard == hard; });
}

// The top window is read again before each check because a Click steps a frame and may change the
// stack. The wanted window must not be one of the three dismissed here, or it would be closed too.
bool GameAgainstLocalBackend::CloseWhatComes(const std::string& wanted) {
    return Until([&] {
        if (TopWindow() == "ContentUnlocked") Click("ContentUnlockedClose");
        if (TopWindow() == "MemberShipWindow") Game()->Bus().Fire(SignalWindowBack());
        // A one-time offer asks before it is left; leaving it gives it up.
        if (TopWindow() == "OfferWindow") Click(Element("OfferAlertConfirm") ? "OfferAlertConfirm" : "OfferClose");
        return TopWindow() == wanted && Stage().Events().IsEnabled();
    });
}

}  // namespace tindrel::testing
