#include "tools/gallery/Gallery.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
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
#include "foundation/content/tutorial/TutorialBase.h"
#include "foundation/interfaces/ITutorialController.h"
#include "ecs/factories/CardExtensions.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/services/ICardService.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "progression/cards/ICardInfoController.h"
#include "progression/lootboxes/ILootboxInfoController.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/signals/SignalJackpotWinners.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalLastTournamentStats.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/items/Unit.h"
#include "economy/shop/IShopService.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "foundation/signals/SignalLocationInfoRequest.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalSetMembershipDetailsData.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "ui/framework/shop/InappViews.h"
#include "ui/shop/inapp/InAppMembershipCategoryController.h"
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
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Element.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/GameComposition.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/menu/IAuthorizationService.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/tutorial/TutorialFingerView.h"
#include "ui/framework/windows/IUiElement.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/board/HangarsController.h"
#include "ui/gameplay/lootbox/IAnimationSequence.h"
#include "ui/gameplay/tutorial/TutorialController.h"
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
// Longer than the pop-up queue's pause before its next pop-up, and how many
// pop-ups a scene may open by itself before the gallery gives up closing them.
constexpr int PopUpFrames = 120;
constexpr int MaximumQueuedPopUps = 8;
// Long enough for any step of the lootbox opening to play out.
constexpr int LootboxStepFrames = 150;
// The taps from the landed box to the summary of the demo opening (science, two cards, jackpot).
constexpr int LootboxTapsToSummary = 5;
// Frames without a web exchange under way that count as settled.
constexpr int QuietFrames = 10;
// A loaded machine under sanitizers takes long; nothing may hang the run.
constexpr auto ReachLimit = std::chrono::seconds(180);
constexpr int StockedUnits = 3;
constexpr auto SettleLimit = std::chrono::seconds(30);
// Frames a tutorial or its next step may take to come after the last one was done.
constexpr int StepFrames = 600;
// Frames after a step is done: a bought cat lands, a merged one settles.
constexpr int ActFrames = 45;
// Pointer moves of a drag from one element to another.
constexpr int DragMoves = 6;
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

// The screen a node belongs to: its canvas and the root of its screen's copy ("UiCanvas/LevelUp").
std::string ScreenKey(const ui::Node& node) {
    const std::string path = node.Path();
    const std::size_t first = path.find('/');
    if (first == std::string::npos) return path;
    return path.substr(0, path.find('/', first + 1));
}

// What the two runs add up to.
struct Tally {
    std::vector<WindowReport> Windows;
    std::vector<WindowReport> Steps;
    // Steps of the window tutorials and of tutorials the chain holds back.
    int SkippedSteps = 0;
    bool Stopped = false;
    std::set<std::string> Written;
    // The screens each drawn window put on screen, by ScreenKey.
    std::map<std::string, std::set<std::string>> OwnScreens;
};

// A step as the engine arranges it on the board: the names its taps are
// allowed on, and what the player does (the drag the finger shows, or a
// tap on the highlighted element, the first allowed one when none is).
struct StepPlan {
    std::vector<std::string> Filter;
    std::string From;
    std::string To;
    std::string Tap;
    std::string Failure;
};

class Session {
public:
    // With `tutorial`, a new player walks the tutorial chain and each step is
    // drawn; without, the tutorial counts as done and every window is drawn.
    Session(const GalleryOptions& options, std::ostream& out, std::shared_ptr<MissingKeys> missing, Tally& tally,
            bool tutorial)
        : _options(options),
          _out(out),
          _missing(std::move(missing)),
          _tally(tally),
          _tutorial(tutorial),
          _composition(GameExtensions(options.Extensions, tutorial)),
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

    // False when the run stopped before its end.
    bool Run(const std::string& backend, const fs::path& dataFolder) {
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
            if (!_tutorial) VisitScene(GameComposition::MenuContextName);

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
            if (_tutorial) return WalkTutorials();
            Settle(OpenFrames);
            StockBoard();
            OwnCoaches();
            FillShopPanels();
            Settle(OpenFrames);
            VisitScene(LoadLevelService::GameContextName);
        } catch (const std::exception& error) {
            return Stop(std::string("the run failed: ") + error.what());
        }
        return true;
    }

private:
    // The game scene as the executable composes it, then the extensions.
    static CompositionExtensions GameExtensions(const CompositionExtensions& extra, bool tutorial) {
        CompositionExtensions extensions = extra;
        // Without the tutorial, the demo profile's is done: no step covers the windows drawn.
        extensions.Game.insert(extensions.Game.begin(), [tutorial]() -> std::unique_ptr<di::Installer> {
            return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/!tutorial);
        });
        return extensions;
    }

    bool Stop(const std::string& why) {
        _out << "tindrel-gallery: " << why << std::endl;
        _tally.Stopped = true;
        return false;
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

    // Two coaches owned, the first on the platform and in the card info, so
    // that the card windows and the platform draw filled.
    void OwnCoaches() {
        di::Container* game = SceneContainer(LoadLevelService::GameContextName);
        if (game == nullptr) return;
        CardContext& cards = game->Resolve<Contexts>()->card();
        for (const int32_t id : {1, 2}) {
            CardEntity* card = ContextsExtensions::GetEntityWithId(cards, id);
            if (card == nullptr) continue;
            card->ReplaceLevel(1);
            card->ReplaceExperience(10);
            card->ReplaceExperienceForLevelUp(40);
            card->ReplaceLevelUpPrice(20);
            CardExtensions::UpdateState(*card, ECardState::Available);
        }
        GameContentVo platform;
        platform.Key = GameContentType::CoachIntro;
        game->Bus().Fire(SignalContentUnlocked(platform));
        game->Resolve<ICardService>()->SelectCoach(1);
        if (CardEntity* card = ContextsExtensions::GetEntityWithId(cards, 1)) {
            game->Resolve<ICardInfoController>()->LinkView(*card);
        }
    }

    // The lootbox info on a paid box and a few jackpot winners, so that those
    // pop-ups draw filled as a player finds them.
    void FillShopPanels() {
        di::Container* game = SceneContainer(LoadLevelService::GameContextName);
        if (game == nullptr) return;
        if (LootboxEntity* lootbox = ContextsExtensions::GetEntityWithId(game->Resolve<Contexts>()->lootbox(), 2)) {
            game->Resolve<ILootboxInfoController>()->LinkView(*lootbox);
        }
        GetJackpotWinnersInfoReply reply;
        for (int32_t i = 1; i <= 3; ++i) {
            Winner winner;
            winner.UserId = i;
            winner.Nick = "Player " + std::to_string(i);
            winner.Reward = 1500 * i * i;
            winner.StatusId = i - 1;
            reply.Winners.push_back(winner);
        }
        game->Bus().Fire(SignalJackpotWinners(reply));
        FillRankings(*game);
    }

    // Boards with the player in fourth place, medals above, and last results.
    void FillRankings(di::Container& game) {
        LeaderboardReply board;
        HardCurrencyLeaderboardReply tournament;
        PreviousTournamentStatsReply last;
        for (int32_t i = 1; i <= 6; ++i) {
            const LeaderboardPlace place{"Player " + std::to_string(i), i, i % 3, std::to_string(123456789 / i)};
            board.Top.push_back(place);
            tournament.Top.push_back(place);
            last.Top.push_back({i, place.Nickname, 5000 / i, std::to_string(2500 / i) + "%20VALTOR"});
        }
        board.MyPlace = board.Top[3];
        tournament.MyPlace = tournament.Top[3];
        tournament.OverallSpentSum = 25000;
        tournament.HardCurrencyRewardsPercentage = {40, 25, 15, 10, 5, 2.5f, 2.5f};
        tournament.GoldMembershipDaysRewardAmount = 7;
        tournament.SilverMembershipDaysRewardAmount = 3;
        game.Bus().Fire(SignalLeaderboardList(board));
        game.Bus().Fire(SignalHardCurrencyLeaderboardList(tournament));
        game.Bus().Fire(SignalLastTournamentStats(last));
    }

    // A new player's tutorial chain, walked as the player walks it: every step
    // is drawn once it is arranged and then done with the pointer. A tutorial
    // the chain holds back for a later level-up ends the walk there. The
    // window tutorials are counted.
    bool WalkTutorials() {
        di::Container* game = SceneContainer(LoadLevelService::GameContextName);
        if (game == nullptr) return Stop("the game scene has no container");
        auto steps = game->Resolve<ITutorialInfoManager>();
        auto table = game->Resolve<TutorialBase>();
        auto overlay = game->Resolve<TutorialFingerView>();
        auto chainState = game->Resolve<ITutorialController>();
        const auto chainHeld = [&] { return chainState->IsTutorialComplete() && !steps->CurrentTutorial(); };
        std::set<std::string> chain;
        bool blocked = false;
        for (std::string name = TutorialController::Next(""); !name.empty() && chain.insert(name).second;
             name = TutorialController::Next(name)) {
            const TutorialDataVo& tutorial = table->Get(name);
            if (blocked) {
                _tally.SkippedSteps += static_cast<int>(tutorial.Steps.size());
                continue;
            }
            std::map<std::string, int> seen;
            for (std::size_t i = 0; i < tutorial.Steps.size(); ++i) {
                const StepVo& step = tutorial.Steps[i];
                const int occurrence = ++seen[step.Name];
                const std::string label = name + "." + step.Name + (occurrence > 1 ? "." + std::to_string(occurrence) : "");
                if (blocked) {
                    ++_tally.SkippedSteps;
                    continue;
                }
                const bool came = Within(StepFrames, [&] {
                    const auto current = steps->CurrentTutorial();
                    return current && current->Tutorial == name && current->Step == step.Name;
                });
                if (!came && i == 0 && chainHeld()) {
                    // The chain holds its next tutorial back for a later level-up: the player plays on first.
                    _out << "Tutorial " << name << ": skipped, the chain holds it back for a later level-up" << std::endl;
                    _tally.SkippedSteps += static_cast<int>(tutorial.Steps.size());
                    blocked = true;
                    break;
                }
                if (!came) {
                    const auto current = steps->CurrentTutorial();
                    return StepFailed(label, "the step did not come (" +
                                                 (current ? current->Tutorial + "." + current->Step + " runs"
                                                          : std::string("no tutorial runs")) +
                                                 ")");
                }
                // The window opens, the overlay waits a frame and its ring plays in.
                Settle(OpenFrames);
                auto stack = game->Resolve<WindowController>();
                if (stack->Stack().empty()) return StepFailed(label, "no window is in focus");
                const std::shared_ptr<Window> top = stack->Stack().back();
                const StepPlan plan = Plan(*game, step);
                DrawStep(*game, label, name, step, plan, occurrence, *top, ScreenKey(overlay->Root()));
                std::string failure;
                if (!Act(plan, failure)) return StepFailed(label, failure);
                Settle(ActFrames);
            }
        }
        for (const TutorialDataVo& tutorial : table->Tutorials) {
            if (chain.count(tutorial.Name) == 0) _tally.SkippedSteps += static_cast<int>(tutorial.Steps.size());
        }
        return true;
    }

    bool StepFailed(const std::string& label, const std::string& why) {
        WindowReport report{"Tutorial", label, "-", {}, {}, why};
        _out << Line(report) << std::endl;
        _tally.Steps.push_back(std::move(report));
        return true;
    }

    void DrawStep(di::Container& game, const std::string& label, const std::string& tutorial, const StepVo& step,
                  const StepPlan& plan, int occurrence, const Window& window, const std::string& overlay) {
        WindowReport report{"Tutorial", label, window.Name(), {}, {}, {}};
        try {
            Drawn();
            _renderer.DrawFrame(_list, Background);
            std::string stem = "Tutorial." + FileStem(tutorial) + "." + FileStem(step.Name);
            if (occurrence > 1) stem += "." + std::to_string(occurrence);
            _tally.Written.insert(stem);
            report.Picture = _options.Out / (stem + ".png");
            if (!_target.SavePng(report.Picture)) report.Failure = "could not write " + report.Picture.string();
            // The step's window and the overlay are judged; what lies under a pop-up is its background.
            std::optional<std::set<std::string>> screens;
            if (const auto found = _tally.OwnScreens.find(window.Name()); found != _tally.OwnScreens.end()) {
                screens = found->second;
                screens->insert(overlay);
            }
            // The step lets only its own elements take taps.
            std::vector<const ui::Node*> allowed;
            auto mapper = game.Resolve<UiMapperManager>();
            for (const std::string& name : plan.Filter) {
                if (const auto element = mapper->TryGetElement(name)) {
                    if (const ui::Node* node = NodeById(element->Id())) allowed.push_back(node);
                }
            }
            gallery::Frame frame{_list, _stage->Events(), [this](const render::DrawCommand& c) { return _renderer.MeasureText(c); }};
            frame.Owns = [&screens](const ui::Node& node) { return !screens || screens->count(ScreenKey(node)) != 0; };
            if (!plan.Filter.empty()) {
                frame.Pressable = [&allowed](const ui::Node& button) {
                    for (const ui::Node* node : allowed) {
                        // Taps reach the listed node alone: a button takes them when it is one, or holds one.
                        if (node == &button || node->IsChildOf(button)) return true;
                    }
                    return false;
                };
            }
            frame.MissingKeys = _missing->Keys();
            report.Findings = Inspect(frame);
        } catch (const std::exception& error) {
            report.Failure = error.what();
        }
        _out << Line(report) << std::endl;
        _tally.Steps.push_back(std::move(report));
    }

    StepPlan Plan(di::Container& game, const StepVo& step) {
        StepPlan plan;
        plan.Filter = step.Filter;
        auto board = game.Resolve<HangarsController>();
        if (step.Name == "MergeUnit") {
            std::optional<int> first;
            std::optional<int> second;
            board->GetMergable(first, second);
            if (!first || !second) {
                plan.Failure = "nothing to merge on the board";
                return plan;
            }
            plan.From = DragHangar(*first);
            plan.To = DragHangar(*second);
            plan.Filter = {plan.From, plan.To};
        } else if (step.Name == "CatToRunway") {
            int index = -1;
            if (!board->GetUnitWithState(false, index) || step.Filter.size() < 2) {
                plan.Failure = "no cat off the track";
                return plan;
            }
            plan.From = DragHangar(index);
            plan.To = step.Filter.front();
            plan.Filter = {plan.To, plan.From};
        } else {
            plan.Tap = !step.ElementHighlight.empty() ? step.ElementHighlight
                       : step.Filter.empty()          ? std::string()
                                                      : step.Filter.front();
            if (plan.Tap.empty()) plan.Failure = "the step names nothing to tap";
        }
        return plan;
    }

    bool Act(const StepPlan& plan, std::string& failure) {
        if (!plan.Failure.empty()) {
            failure = plan.Failure;
            return false;
        }
        if (!plan.From.empty()) return Drag(plan.From, plan.To, failure);
        if (Tap(plan.Tap)) return true;
        failure = plan.Tap + " is not on screen";
        return false;
    }

    static std::string DragHangar(int index) { return "DragHangar" + std::to_string(index + 1); }

    // The active node marked as the element of that name.
    ui::Node* Element(const std::string& name) const {
        return FindNode([&name](const ui::Node& node) {
            const auto* mark = node.GetComponent<ui::Element>();
            return mark != nullptr && mark->Name == name;
        });
    }

    ui::Node* NodeById(int id) const {
        return FindNode([id](const ui::Node& node) { return node.InstanceId() == id; });
    }

    ui::Node* FindNode(const std::function<bool(const ui::Node&)>& match) const {
        ui::Node* found = nullptr;
        std::function<void(ui::Node&)> walk = [&](ui::Node& node) {
            if (found != nullptr || !node.ActiveSelf()) return;
            if (match(node)) found = &node;
            for (const auto& child : node.Children()) walk(*child);
        };
        for (const auto& root : _stage->Scene().Roots()) walk(*root);
        return found;
    }

    bool Tap(const std::string& name) {
        ui::Node* node = Element(name);
        if (node == nullptr) return false;
        const ui::Vector2 centre = node->WorldRect().Center();
        _stage->Events().PointerDown(0, centre);
        _stage->Events().PointerUp(0, centre);
        Frame();
        return true;
    }

    bool Drag(const std::string& from, const std::string& to, std::string& failure) {
        ui::Node* start = Element(from);
        ui::Node* end = Element(to);
        if (start == nullptr || end == nullptr) {
            failure = (start != nullptr ? to : from) + " is not on screen";
            return false;
        }
        const ui::Vector2 a = start->WorldRect().Center();
        const ui::Vector2 b = end->WorldRect().Center();
        _stage->Events().PointerDown(0, a);
        Frame();
        for (int i = 1; i <= DragMoves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(DragMoves);
            _stage->Events().PointerMove(0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            Frame();
        }
        _stage->Events().PointerUp(0, b);
        Frame();
        return true;
    }

    // Frames until `done`, at most `frames` of them.
    bool Within(int frames, const std::function<bool()>& done) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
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
        // What the pop-up queue opened by itself over the scene's first window
        // (the offers a new level brings) is closed first, so that each window
        // is drawn over that one alone.
        for (int left = MaximumQueuedPopUps; left > 0; --left) {
            Settle(PopUpFrames);
            if (controller->Stack().size() <= 1) break;
            container->Bus().Fire(SignalWindowBack());
        }
        const std::size_t base = controller->Stack().size();
        for (const auto& window : container->ResolveAllLocal<Window>()) Visit(name, *container, *controller, window, base);
    }

    void Visit(const std::string& scene, di::Container& container, WindowController& controller,
               const std::shared_ptr<Window>& window, std::size_t base) {
        WindowReport report{scene, window->Name(), window->WindowType(), {}, {}, {}};
        bool blank = false;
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
            blank = Own(before).empty();
            if (blank) {
                report.Failure = "its opening shows nothing";
            } else {
                ShowDemo(container, report.Name);
                Settle(OpenFrames);
                const std::set<int> own = Own(before);
                _renderer.DrawFrame(_list, Background);
                std::string stem = FileStem(report.Name);
                if (!_tally.Written.insert(stem).second) stem += "." + FileStem(scene);
                _tally.Written.insert(stem);
                report.Picture = _options.Out / (stem + ".png");
                if (!_target.SavePng(report.Picture)) report.Failure = "could not write " + report.Picture.string();
                std::set<std::string>& screens = _tally.OwnScreens[report.Name];
                for (const render::DrawCommand& command : _list.Commands()) {
                    if (command.Source != nullptr && own.count(command.Source->InstanceId()) != 0) {
                        screens.insert(ScreenKey(*command.Source));
                    }
                }
                gallery::Frame frame{_list, _stage->Events(), [this](const render::DrawCommand& c) { return _renderer.MeasureText(c); }};
                frame.Owns = [&own](const ui::Node& node) { return own.count(node.InstanceId()) != 0; };
                frame.MissingKeys = _missing->Keys();
                report.Findings = Inspect(frame);
            }
        } catch (const std::exception& error) {
            report.Failure = error.what();
        }
        _out << Line(report) << std::endl;
        if (!blank) EndDemo(container, report.Name);
        _tally.Windows.push_back(std::move(report));
        Restore(container, controller, base);
    }

    // A window that shows nothing until its controller is handed data is drawn
    // with a demo of it: the lootbox opening at its summary, every panel played.
    void ShowDemo(di::Container& container, const std::string& window) {
        if (window == "InappWindow" || window == "MembershipDetails") ShowShopDemo(container, window);
        if (window == "LocationInfoWindow") ShowLocationInfoDemo(container);
        if (window != "AnimationLootboxOpen") return;
        OpenLootboxReply reply;
        reply.LootboxId = 1;
        reply.ScienceReward = 120;
        reply.CardRewards = {{1, 3}, {2, 1}};
        reply.HardReward = 5;
        reply.JackpotReward = 20;
        container.Resolve<IAnimationLootboxOpenController>()->StartLootboxAnimations(reply);
        auto sequence = container.Resolve<IAnimationSequence>();
        for (int tap = 0; tap < LootboxTapsToSummary; ++tap) {
            Frames(LootboxStepFrames);
            sequence->SkipStep();
        }
        Frames(LootboxStepFrames);
    }

    // The information of the map's second location, as a tap on its island brings it.
    void ShowLocationInfoDemo(di::Container& container) {
        const auto& locations = container.Resolve<ILevelLocationsDatabase>()->GetLocations();
        if (locations.size() < 2) return;
        container.Bus().Fire(SignalLocationInfoRequest(locations[1], false));
    }

    // The shop as the store shows it once started, every section unlocked;
    // the details of its first membership card.
    void ShowShopDemo(di::Container& container, const std::string& window) {
        if (!_storeStarted) {
            container.Bus().Fire(SignalPaymentInitialized());
            GameContentVo coach;
            coach.Key = GameContentType::Coach;
            container.Bus().Fire(SignalContentUnlocked(coach));
            _storeStarted = true;
        }
        if (window != "MembershipDetails") return;
        auto membership = container.Resolve<InAppMembershipCategoryController>();
        const auto& cards = container.Resolve<InappView>()->StatusCollection.GetItems();
        if (cards.empty()) return;
        const auto& row = container.Resolve<IStatusesMembershipDatabase>()->GetStatus(cards.front()->StatusID());
        container.Bus().Fire(SignalSetMembershipDetailsData(membership->GetOfferData(row, cards.front()->ProductId())));
    }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    // The demo run ends as a player ends it, closing its window.
    void EndDemo(di::Container& container, const std::string& window) {
        if (window != "AnimationLootboxOpen") return;
        container.Resolve<IAnimationSequence>()->SkipStep();
        Frames(LootboxStepFrames);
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
    Tally& _tally;
    bool _tutorial;
    engine::Application _application;
    app::StartupComposition _composition;
    bool _composed = false;
    bool _storeStarted = false;
    render::SdlImageTarget _target;
    render::SdlRenderer _renderer;
    render::DrawList _list;
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<web::IWebRequestService> _web;
    rx::CompositeDisposable _subscriptions;
    std::string _notice;
};

// The last line: what was drawn, what failed, what was found. True when all is well.
bool Summary(const Tally& tally, const fs::path& folder, std::ostream& out) {
    std::size_t failed = 0;
    std::size_t findings = 0;
    const auto add = [&](const std::vector<WindowReport>& reports) {
        std::size_t drawn = 0;
        for (const WindowReport& report : reports) {
            findings += report.Findings.size();
            ++(report.Failure.empty() ? drawn : failed);
        }
        return drawn;
    };
    const std::size_t windows = add(tally.Windows);
    const std::size_t steps = add(tally.Steps);
    out << "tindrel-gallery: " << windows << (windows == 1 ? " window" : " windows") << " drawn into " << folder.string()
        << ", " << steps << (steps == 1 ? " tutorial step" : " tutorial steps") << " drawn, "
        << (failed > 0 ? std::to_string(failed) + " not drawn, " : "") 
        << tally.SkippedSteps << (tally.SkippedSteps == 1 ? " tutorial step" : " tutorial steps") << " skipped, "
        << findings << (findings == 1 ? " finding" : " findings") << std::endl;
    return findings == 0 && failed == 0;
}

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
    Tally tally;
    try {
        TempFolder temp;
        // The game reads its key from the environment when its settings carry none.
        ::setenv(FileWebApiAssets::KeyVariable, RunKey().c_str(), 1);
        const WebApiSettings settings = FileWebApiAssets(options.Content).LoadSettings();
        // Each run is a new player of its own: a fresh backend and data folder.
        for (const bool tutorial : {false, true}) {
            const fs::path folder = temp.Path() / (tutorial ? "tutorial" : "windows");
            fs::create_directories(folder / "data");
            InProcessBackend backend(options.Content, folder / "backend.db", settings.AppId, settings.Key);
            Session session(options, out, missing, tally, tutorial);
            session.Run(backend.Domain(), folder / "data");
        }
    } catch (const std::exception& failure) {
        out << "tindrel-gallery: " << failure.what() << std::endl;
        tally.Stopped = true;
    }
    const int status = Summary(tally, options.Out, out) && !tally.Stopped ? 0 : 1;
    core::Log::RemoveSink(sink);
    return status;
}

}  // namespace tindrel::gallery
