#include "tools/gallery/Gallery.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "app/AppOptions.h"
#include "app/StartupComposition.h"
#include "economy/board/IDragResolver.h"
#include "economy/shop/IShopService.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneContext.h"
#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/rx/Disposable.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/GameComposition.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/menu/IAuthorizationService.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::gallery {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
// Frames after an opening before the window is drawn: its tweens and
// animations have ended well within a second.
constexpr int OpenFrames = 60;
// Frames after an opening before asking whether it put anything on screen.
constexpr int ProbeFrames = 2;
// Frames without a web exchange under way that count as settled.
constexpr int QuietFrames = 10;
// A loaded machine under sanitizers takes long; nothing may hang the run.
constexpr auto ReachLimit = std::chrono::seconds(180);
constexpr int StockedUnits = 3;
constexpr auto SettleLimit = std::chrono::seconds(30);
const ui::Color Background = ui::Color::FromBytes(16, 24, 36);
constexpr std::string_view MissingKeyPrefix = "[Localization] Can't get translate \"";

// A folder of its own under the system's temporary one, removed with it.
class TempFolder {
public:
    TempFolder() {
        _path = fs::temp_directory_path() /
                ("tindrel-gallery-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// A key for this run alone, shared by the game and its backend.
std::string RunKey() {
    std::random_device random;
    std::string key;
    static constexpr char Digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) key += Digits[random() % 16];
    return key;
}

// The local backend on a free loopback port over a fresh database, on a thread of its own.
class InProcessBackend {
public:
    InProcessBackend(const fs::path& content, const fs::path& database, std::int32_t appId, std::string key)
        : _content(localbackend::ContentPack::Load(content)), _db(database) {
        localbackend::ServiceSettings settings;
        settings.AppId = appId;
        _service = std::make_unique<localbackend::BackendService>(
            _db, _content, settings,
            [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            },
            std::random_device{}());
        _server = std::make_unique<localbackend::BackendServer>(*_service, localbackend::ServerIdentity{appId, std::move(key)});
        _port = _server->Bind("127.0.0.1", 0);
        if (_port <= 0) throw std::runtime_error("the local backend could not bind a loopback port");
        _thread = std::thread([this] { _server->Listen(); });
        while (!_server->IsRunning()) std::this_thread::yield();
    }
    ~InProcessBackend() {
        _server->Stop();
        _thread.join();
    }
    InProcessBackend(const InProcessBackend&) = delete;
    InProcessBackend& operator=(const InProcessBackend&) = delete;

    std::string Domain() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    localbackend::ContentPack _content;
    localbackend::Database _db;
    std::unique_ptr<localbackend::BackendService> _service;
    std::unique_ptr<localbackend::BackendServer> _server;
    std::thread _thread;
    int _port = -1;
};

// The keys the localization found no text for, from its log lines.
class MissingKeys final : public core::ILogSink {
public:
    void Write(const core::LogRecord& record) override {
        const std::string_view text = record.Text;
        if (!text.starts_with(MissingKeyPrefix) || !text.ends_with("\"")) return;
        std::lock_guard lock(_mutex);
        _keys.emplace(text.substr(MissingKeyPrefix.size(), text.size() - MissingKeyPrefix.size() - 1));
    }
    std::set<std::string, std::less<>> Keys() const {
        std::lock_guard lock(_mutex);
        return _keys;
    }

private:
    mutable std::mutex _mutex;
    std::set<std::string, std::less<>> _keys;
};

// A window name as a file name: letters, digits, "-" and "_" kept, anything else "_".
std::string FileStem(const std::string& name) {
    std::string stem;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_';
        stem += plain ? c : '_';
    }
    return stem.empty() ? "Window" : stem;
}

std::string Line(const WindowReport& report) {
    std::string line = report.Scene + " " + report.Name + " (" + report.Type + "): ";
    if (!report.Failure.empty()) return line + "not drawn: " + report.Failure;
    line += report.Picture.filename().string() + ", ";
    if (report.Findings.empty()) return line + "no findings";
    line += std::to_string(report.Findings.size()) + (report.Findings.size() == 1 ? " finding: " : " findings: ");
    for (std::size_t i = 0; i < report.Findings.size(); ++i) line += (i > 0 ? "; " : "") + Describe(report.Findings[i]);
    return line;
}

class Session {
public:
    Session(const GalleryOptions& options, std::ostream& out, std::shared_ptr<MissingKeys> missing)
        : _options(options), _out(out), _missing(std::move(missing)), _composition(GameExtensions(options.Extensions)),
          _target(static_cast<int>(UiStage::ReferenceSize.x), static_cast<int>(UiStage::ReferenceSize.y)),
          _renderer(_target.Renderer()) {}

    ~Session() {
        _subscriptions.Dispose();
        if (_composed) {
            _application.Scenes().UnloadAll();
            _application.Project().Dispose();
        }
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    int Run(const std::string& backend, const fs::path& dataFolder) {
        try {
            app::AppOptions options;
            options.Headless = true;
            options.Backend = backend;
            options.DataFolder = dataFolder;
            options.Content = _options.Content;
            _composition.Compose(_application, options);
            _composed = true;
            _application.Project().Run();
            di::Container& project = _application.Project().Container();
            _stage = project.Resolve<UiStage>();
            _web = project.Resolve<web::IWebRequestService>();
            _subscriptions += project.Bus().Subscribe<SignalError>([this](const SignalError& signal) { _notice = signal.Error; });
            _application.Scenes().LoadSceneAsync(_composition.FirstScene(), engine::LoadSceneMode::Single);

            // A new player's start waits in the menu for the privacy consent.
            if (!Until([this] { return Runs(GameComposition::MenuContextName); })) return Stop("the menu scene did not start");
            Settle(QuietFrames);
            VisitScene(GameComposition::MenuContextName);

            auto data = project.Resolve<IDataService>();
            data->SetBool(StoredKeys::PrivacyPolicy, true);
            data->Save();
            if (auto menu = SceneContainer(GameComposition::MenuContextName)) {
                if (auto flow = menu->TryResolve<Menu::IAuthorizationService>()) flow->SignIn();
            }
            // Every stop of the start shows a notice: no use waiting on after one.
            if (!Until([this] { return _composition.IsPlayable() || !_notice.empty(); }) || !_notice.empty()) {
                return Stop("the game scene was not reached" + (_notice.empty() ? "" : " (the notice reads \"" + _notice + "\")"));
            }
            Settle(OpenFrames);
            StockBoard();
            Settle(OpenFrames);
            VisitScene(LoadLevelService::GameContextName);
        } catch (const std::exception& error) {
            return Stop(std::string("the run failed: ") + error.what());
        }
        return Summary() ? 0 : 1;
    }

private:
    // The game scene as the executable composes it, then the extensions.
    static CompositionExtensions GameExtensions(const CompositionExtensions& extra) {
        CompositionExtensions extensions = extra;
        // The demo profile's tutorial is done: no step covers the windows drawn.
        extensions.Game.insert(extensions.Game.begin(), []() -> std::unique_ptr<di::Installer> {
            return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/true);
        });
        return extensions;
    }

    int Stop(const std::string& why) {
        _out << "tindrel-gallery: " << why << std::endl;
        Summary();
        return 1;
    }

    // The last line: what was drawn, what failed, what was found. True when all is well.
    bool Summary() {
        std::size_t drawn = 0;
        std::size_t failed = 0;
        std::size_t findings = 0;
        for (const WindowReport& report : _reports) {
            findings += report.Findings.size();
            ++(report.Failure.empty() ? drawn : failed);
        }
        _out << "tindrel-gallery: " << drawn << (drawn == 1 ? " window" : " windows") << " drawn into "
             << _options.Out.string() << ", " << (failed > 0 ? std::to_string(failed) + " not drawn, " : "")
             << _standIns << " stand-ins skipped, " << findings << (findings == 1 ? " finding" : " findings")
             << std::endl;
        return findings == 0 && failed == 0;
    }

    // A few units on the board and one racing, as a player has them after a minute.
    void StockBoard() {
        di::Container* game = SceneContainer(LoadLevelService::GameContextName);
        if (game == nullptr) return;
        auto shop = game->Resolve<IShopService>();
        auto profile = game->Resolve<PlayerProfile>();
        for (int i = 0; i < StockedUnits; ++i) {
            const auto unit = shop->GetFastBuyUnit();
            if (!unit || !shop->BuyItem(*profile, *unit, ECurrencyType::Soft, true)) break;
        }
        for (const auto& unit : profile->Units) {
            if (!unit->IsWorking) {
                game->Resolve<IDragResolver>()->Use(unit);
                break;
            }
        }
    }

    di::Container* SceneContainer(const std::string& name) {
        auto context = _application.Scenes().FindSceneContext(name);
        return context ? context->Container() : nullptr;
    }

    bool Runs(const std::string& name) {
        di::Container* container = SceneContainer(name);
        return container != nullptr && container->IsStarted();
    }

    void Frame() {
        _application.Step(FrameSeconds);
        // The replies come over loopback on the backend's thread.
        if (_web->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    bool Until(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + ReachLimit;
        while (!done() && Clock::now() < deadline) Frame();
        return done();
    }

    // At least `frames` frames, then until no web exchange has been under way for a while.
    void Settle(int frames) {
        const auto deadline = Clock::now() + SettleLimit;
        int quiet = 0;
        for (int i = 0; (i < frames || quiet < QuietFrames) && Clock::now() < deadline; ++i) {
            Frame();
            quiet = _web->PendingCount() == 0 ? quiet + 1 : 0;
        }
    }

    // The nodes the frame draws, by instance id; the draw list stays built.
    std::set<int> Drawn() {
        _list.Build(_stage->Scene(), _stage->Sprites(), _stage->Fonts(), UiStage::ReferenceSize);
        std::set<int> drawn;
        for (const render::DrawCommand& command : _list.Commands()) {
            if (command.Source != nullptr) drawn.insert(command.Source->InstanceId());
        }
        return drawn;
    }

    void VisitScene(const std::string& name) {
        di::Container* container = SceneContainer(name);
        if (container == nullptr) return;
        auto controller = container->TryResolve<WindowController>();
        // A scene without a window stack has no windows to open.
        if (!controller) return;
        const std::size_t base = controller->Stack().size();
        for (const auto& window : container->ResolveAllLocal<Window>()) Visit(name, *container, *controller, window, base);
    }

    void Visit(const std::string& scene, di::Container& container, WindowController& controller,
               const std::shared_ptr<Window>& window, std::size_t base) {
        WindowReport report{scene, window->Name(), window->WindowType(), {}, {}, {}};
        // A window not built yet is counted, not drawn: what it shows is the one stand-in screen.
        if (IsStandInWindow(*window)) {
            ++_standIns;
            return;
        }
        try {
            // The window in focus already: with a window under it, it is shown
            // again over that one, so that what it adds can be told apart.
            bool shown = !controller.Stack().empty() && controller.Stack().back() == window;
            if (shown && controller.Stack().size() > 1) {
                container.Bus().Fire(SignalWindowBack());
                Settle(ProbeFrames);
                shown = false;
            }
            const std::set<int> before = shown ? std::set<int>{} : Drawn();
            if (!shown) container.Bus().Fire(SignalWindowOpen::ByName(window->Name()));
            Settle(ProbeFrames);
            if (Own(before).empty()) {
                // A stand-in: its opening shows nothing.
                ++_standIns;
                Restore(container, controller, base);
                return;
            }
            Settle(OpenFrames);
            const std::set<int> own = Own(before);
            _renderer.DrawFrame(_list, Background);
            std::string stem = FileStem(report.Name);
            if (!_written.insert(stem).second) stem += "." + FileStem(scene);
            _written.insert(stem);
            report.Picture = _options.Out / (stem + ".png");
            if (!_target.SavePng(report.Picture)) report.Failure = "could not write " + report.Picture.string();
            gallery::Frame frame{_list, _stage->Events(), [this](const render::DrawCommand& c) { return _renderer.MeasureText(c); }};
            frame.Owns = [&own](const ui::Node& node) { return own.count(node.InstanceId()) != 0; };
            frame.MissingKeys = _missing->Keys();
            report.Findings = Inspect(frame);
        } catch (const std::exception& error) {
            report.Failure = error.what();
        }
        _out << Line(report) << std::endl;
        _reports.push_back(std::move(report));
        Restore(container, controller, base);
    }

    // What the frame draws now that it did not draw before; the draw list stays built.
    std::set<int> Own(const std::set<int>& before) {
        std::set<int> own;
        for (int id : Drawn()) {
            if (before.count(id) == 0) own.insert(id);
        }
        return own;
    }

    // Back to the scene's stack as it was found.
    void Restore(di::Container& container, WindowController& controller, std::size_t base) {
        for (std::size_t left = controller.Stack().size(); left > base; --left) {
            container.Bus().Fire(SignalWindowBack());
            Settle(ProbeFrames);
        }
    }

    const GalleryOptions& _options;
    std::ostream& _out;
    std::shared_ptr<MissingKeys> _missing;
    engine::Application _application;
    app::StartupComposition _composition;
    bool _composed = false;
    render::SdlImageTarget _target;
    render::SdlRenderer _renderer;
    render::DrawList _list;
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<web::IWebRequestService> _web;
    rx::CompositeDisposable _subscriptions;
    std::string _notice;
    std::vector<WindowReport> _reports;
    std::set<std::string> _written;
    int _standIns = 0;
};

}  // namespace

int RunGallery(const GalleryOptions& options, std::ostream& out) {
    std::error_code error;
    fs::create_directories(options.Out, error);
    if (error || !fs::is_directory(options.Out)) {
        out << "tindrel-gallery: cannot make the folder " << options.Out.string() << std::endl;
        return 1;
    }
    auto missing = std::make_shared<MissingKeys>();
    const int sink = core::Log::AddSink(missing);
    int status = 1;
    try {
        TempFolder temp;
        fs::create_directories(temp.Path() / "data");
        // The game reads its key from the environment when its settings carry none.
        ::setenv(FileWebApiAssets::KeyVariable, RunKey().c_str(), 1);
        const WebApiSettings settings = FileWebApiAssets(options.Content).LoadSettings();
        InProcessBackend backend(options.Content, temp.Path() / "backend.db", settings.AppId, settings.Key);
        Session session(options, out, missing);
        status = session.Run(backend.Domain(), temp.Path() / "data");
    } catch (const std::exception& failure) {
        out << "tindrel-gallery: " << failure.what() << std::endl;
        status = 1;
    }
    core::Log::RemoveSink(sink);
    return status;
}

}  // namespace tindrel::gallery
