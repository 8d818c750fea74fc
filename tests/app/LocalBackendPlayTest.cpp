// The executable's composition, headless, against the local backend served in
// this process over loopback HTTP: the menu flow signs in, the loading enters
// the game, the game plays, and the way back to the menu and in again leaves
// nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/StartupComposition.h"
#include "economy/counters/GameEventManager.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Element.h"
#include "platform/web/IWebRequestService.h"
#include "progression/lootboxes/LootboxService.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "startup/loading/LoadLevelService.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "tests/local-backend/LocalBackendFixture.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/quests/QuestViews.h"
#include "webapi/assets/FileWebApiAssets.h"

namespace tindrel::testing {

void PrintTo(const StartupRig::Census& census, std::ostream* out) {
    *out << "{subscriptions " << census.Subscriptions << ", timers " << census.Timers << ", entities "
         << census.Entities << ", scenes " << census.Scenes << ", children " << census.Children << "}";
}

namespace {

using Census = StartupRig::Census;

constexpr float FrameSeconds = 1.0f / 60.0f;
// Five seconds of game time.
constexpr int PlayFrames = 300;
// Real replies take real time: the frames yield between them, and a wait gives
// up after this many frames or this long, whichever comes first.
constexpr int WaitFrames = 6000;
constexpr auto WaitWallClock = std::chrono::seconds(60);
// The frames a first start may take to the playable scene: two per exchange
// that must wait for another's answer, two per scene change, the loading's
// own waiting frames, and one to spare.
constexpr int64_t FirstStartFrameLimit = 16;
constexpr auto FramePeriod = std::chrono::microseconds(16'667);
// How long a paced frame waits for the backend's answers: a request still on
// its way is waited for this long, one that the backend is answering as long
// as it takes (a loaded machine's disk can take that long to commit), up to
// ReplyWaitLimit. So a slow machine costs the start time, not frames.
constexpr auto ReplyWait = std::chrono::milliseconds(100);
constexpr auto ReplyWaitLimit = std::chrono::seconds(5);
// The backend logs an answer just before it writes it.
constexpr auto ReplySettle = std::chrono::milliseconds(2);

std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What one entry into the game showed, from the menu to the census after play.
struct Visit {
    // Every step the loading processors started, from their log lines.
    std::vector<std::string> StartedSteps;
    // The step the composition reported, each time it changed between frames.
    std::vector<std::string> SampledSteps;
    // The backend's requests before the game's loading began, "METHOD path -> status".
    std::vector<std::string> SignInRequests;
    // The backend's requests while the game played.
    std::vector<std::string> PlayRequests;
    Census Live;
    // Frames from the start (or the way back) to the playable game scene.
    int64_t Frames = 0;
    // The backend's requests from the start to the playable game scene.
    std::vector<std::string> StartRequests;
    // The lootbox stock's refresh countdown after play.
    bool StockCountdownActive = false;
};

constexpr std::string_view StepPrefix = "[LoadingProcessor] Do process: ";
constexpr std::string_view BackendPrefix = "[LocalBackend] ";
constexpr std::string_view TransportPrefix = "[CurlWebRequestService] ";

// The text after the prefix, for the lines in [from, to) that carry it.
std::vector<std::string> TaggedLines(const std::vector<std::string>& lines, size_t from, size_t to,
                                     std::string_view prefix) {
    std::vector<std::string> found;
    for (size_t i = from; i < to; ++i) {
        if (lines[i].starts_with(prefix)) found.push_back(lines[i].substr(prefix.size()));
    }
    return found;
}

// The backend's request lines in [from, to) without the time taken.
std::vector<std::string> BackendRequests(const std::vector<std::string>& lines, size_t from, size_t to) {
    std::vector<std::string> requests;
    for (const auto& line : TaggedLines(lines, from, to, BackendPrefix)) requests.push_back(line.substr(0, line.rfind(" (")));
    return requests;
}

// The line at which the game's loading started: the step after the first `before` steps.
size_t GameLoadingStart(const std::vector<std::string>& lines, size_t from, size_t before) {
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].starts_with(StepPrefix) && before-- == 0) return i;
    }
    return lines.size();
}

size_t CountOf(const std::vector<std::string>& requests, const std::string& request) {
    return static_cast<size_t>(std::count(requests.begin(), requests.end(), request));
}

// Whether every sampled step appears in the expected list, in its order.
bool InOrder(const std::vector<std::string>& sampled, const std::vector<std::string>& expected) {
    auto next = expected.begin();
    for (const auto& step : sampled) {
        next = std::find(next, expected.end(), step);
        if (next == expected.end()) return false;
    }
    return true;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

int32_t ContentAppId() { return FileWebApiAssets(ContentFolder()).LoadSettings().AppId; }

CompositionExtensions HeadlessGame() {
    CompositionExtensions extensions;
    extensions.Game.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/true); });
    return extensions;
}

class LocalBackendPlay : public ::testing::Test {
protected:
    LocalBackendPlay() { StartHeadlessGame(Application, Composition, Backend.Domain(), DataFolder.Path()); }

    ~LocalBackendPlay() override { EndHeadlessGame(Application); }

    // One frame, the backend's clock moved on with the game's, then a short
    // yield so that the replies on their way can arrive.
    void Frame() {
        // Paced as the executable paces it, a sixtieth of a second on the wall
        // clock, and never shorter than the backend takes to answer what was
        // sent before it: a loaded machine slows the frames, not their count.
        const size_t sent = _paced ? Sent() : 0;
        Application.Step(FrameSeconds);
        ++_frames;
        Backend.SetNow(_serverStart + _frames * 1000 / 60);
        if (auto step = Composition.CurrentStep(); step && step->ClassName != _lastSampled) {
            _lastSampled = step->ClassName;
            _sampled.push_back(step->ClassName);
        }
        if (_paced) {
            const auto started = std::chrono::steady_clock::now();
            while (Answered() < sent) {
                const auto waited = std::chrono::steady_clock::now() - started;
                if (waited >= ReplyWaitLimit || (waited >= ReplyWait && Backend.InFlight() == 0)) break;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (Answered() >= sent) std::this_thread::sleep_for(ReplySettle);
            _nextFrame = std::max(_nextFrame + FramePeriod, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(_nextFrame);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + WaitWallClock;
        for (int i = 0; i < WaitFrames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Runs `leave` (the way out of the game; nothing on the first visit), then
    // frames until the menu flow has handed over and the loading has made the
    // game playable, five seconds of play, and the census.
    Visit Enter(const std::function<void()>& leave = {}) {
        Visit visit;
        const size_t from = Log.Lines().size();
        _sampled.clear();
        _lastSampled.clear();
        if (leave) leave();
        const int64_t framesBefore = _frames;
        _paced = true;
        _nextFrame = std::chrono::steady_clock::now();
        const bool playable = Until([&] { return Composition.IsPlayable(); });
        _paced = false;
        visit.Frames = _frames - framesBefore;
        auto lines = Log.Lines();
        visit.StartRequests = BackendRequests(lines, from, lines.size());
        EXPECT_TRUE(playable) << "last step: " << (_sampled.empty() ? "none" : _sampled.back()) << "\n"
                              << Joined(std::vector<std::string>(lines.begin() + static_cast<long>(from), lines.end()));
        visit.StartedSteps = TaggedLines(lines, from, lines.size(), StepPrefix);
        visit.SampledSteps = _sampled;
        visit.SignInRequests = BackendRequests(lines, from, GameLoadingStart(lines, from, leave ? MenuReturnSteps.size() : 0));

        const size_t playFrom = lines.size();
        for (int i = 0; i < PlayFrames; ++i) Frame();
        lines = Log.Lines();
        visit.PlayRequests = BackendRequests(lines, playFrom, lines.size());
        visit.Live = StartupRig::CountOf(Application, *Composition.Composition());
        visit.StockCountdownActive = Lootboxes().IsCountdownActive();
        return visit;
    }

    LootboxService& Lootboxes() {
        return dynamic_cast<LootboxService&>(*Application.Project().Container().Resolve<ILootboxService>());
    }

    LoadLevelService& Loading() {
        return *Application.Project().Container().Resolve<LoadLevelService>();
    }

    TempFolder BackendFolder;
    TempFolder DataFolder;
    ScopedEnvironment Key{FileWebApiAssets::KeyVariable, LocalKey};
    core::LogCapture Log;
    RunningBackend Backend{BackendFolder.Path() / "backend.db", {}, DemoContent(), {ContentAppId(), LocalKey}};
    engine::Application Application;
    app::StartupComposition Composition{HeadlessGame()};

private:
    int64_t _serverStart = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    int64_t _frames = 0;
    // The requests the client has handed to its transport, and those the
    // backend has answered, from the log lines of each side.
    size_t Sent() {
        const auto web = Application.Project().Container().Resolve<web::IWebRequestService>();
        size_t finished = 0;
        for (const auto& line : Log.Lines()) {
            if (line.starts_with(TransportPrefix) && line.find(" -> ") != std::string::npos) ++finished;
        }
        return finished + web->PendingCount();
    }
    size_t Answered() const {
        const auto lines = Log.Lines();
        return TaggedLines(lines, 0, lines.size(), BackendPrefix).size();
    }

    bool _paced = false;
    std::chrono::steady_clock::time_point _nextFrame;
    std::string _lastSampled;
    std::vector<std::string> _sampled;
};

TEST_F(LocalBackendPlay, SignsInEntersTheGameAndReturnsThroughTheMenuTwiceLeavingNothingBehind) {
    std::vector<Visit> visits;
    visits.push_back(Enter());
    for (int again = 0; again < 2; ++again) {
        // Only the way back is asked for: the menu's flow signs in again and
        // hands over to the game's loading by itself.
        visits.push_back(Enter([&] { ASSERT_TRUE(Loading().LoadMenu()); }));
    }

    for (size_t i = 0; i < visits.size(); ++i) {
        SCOPED_TRACE("visit " + std::to_string(i + 1));
        const Visit& visit = visits[i];
        EXPECT_EQ(visit.StartedSteps, i == 0 ? GameLoadingSteps : Concatenated(MenuReturnSteps, GameLoadingSteps));
        EXPECT_TRUE(InOrder(visit.SampledSteps, visit.StartedSteps)) << Joined(visit.SampledSteps);
        ASSERT_FALSE(visit.SampledSteps.empty());
        EXPECT_EQ(visit.SampledSteps.back(), "GameActiveFocusProcess");

        // The menu flow's sign-in, each answered with success; the device logs in the first time only.
        const auto& signIn = visit.SignInRequests;
        EXPECT_EQ(CountOf(signIn, "GET mergeclientversion -> 0"), 1u) << Joined(signIn);
        EXPECT_EQ(CountOf(signIn, "GET profile -> 0"), i == 0 ? 1u : 0u) << Joined(signIn);
        EXPECT_EQ(CountOf(signIn, "GET validation -> 0"), 1u) << Joined(signIn);
        EXPECT_EQ(CountOf(signIn, "GET applicationinitialization -> 0"), 1u) << Joined(signIn);
        // The saved progress (the restore check, the save document, the tutorial)
        // and each of the loading's requests are asked once, and answered.
        const auto& start = visit.StartRequests;
        EXPECT_EQ(CountOf(start, i == 0 ? "GET retrieveprogress -> 86" : "GET retrieveprogress -> 0"), 1u)
            << Joined(start);
        for (const char* request : {"GET getadventuremapstats -> 0", "GET appsettings -> 0",
                                    "GET availablestatuses -> 0", "GET getoffersandbonuses -> 0", "GET getcards -> 0",
                                    "GET getlootboxesinfo -> 0", "GET getusuallootboxtime -> 0"}) {
            EXPECT_EQ(CountOf(start, request), 1u) << request << "\n" << Joined(start);
        }
        // The backup made when the game takes focus; the next one waits for the
        // server's save interval (a minute), far beyond five seconds of play.
        EXPECT_EQ(CountOf(visit.PlayRequests, "PUT saveprogress -> 0"), 1u) << Joined(visit.PlayRequests);
        EXPECT_TRUE(visit.StockCountdownActive);
    }
    // A way back and in again leaves everything as the visit before found it,
    // and the first visit holds no more than the later ones.
    EXPECT_EQ(visits[2].Live, visits[1].Live);
    EXPECT_EQ(visits[1].Live, visits[0].Live);
    // A first start, paced as the executable paces it, reaches the playable
    // scene within this many frames: the loading's requests travel together.
    EXPECT_LT(visits[0].Frames, FirstStartFrameLimit);

    std::vector<std::string> errors;
    for (const auto& record : Log.Records()) {
        if (record.Level == core::LogLevel::Error) {
            errors.push_back(record.Text);
        }
    }
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST_F(LocalBackendPlay, AClaimedQuestLeavesTheClientsBalancesEqualToTheServers) {
    Enter();
    auto context = Application.Scenes().FindSceneContext("GameContext");
    ASSERT_TRUE(context);
    di::Container& game = *context->Container();
    auto quests = game.Resolve<QuestsView>();
    ASSERT_TRUE(Until([&] { return quests->Quests.Count() > 0; })) << "the day's quests came from the backend";

    // Twenty merges, as the counters count them, make the merge quest claimable.
    game.Resolve<GameEventManager>()->AddValueCollector(EventLifeType::Day, "merge", 20);
    game.Bus().Fire(SignalWindowOpen("QuestsWindow"));
    Frame();
    ui::Node* claim = nullptr;
    std::function<void(ui::Node&)> find = [&](ui::Node& node) {
        if (claim || !node.ActiveSelf()) return;
        if (const auto* mark = node.GetComponent<ui::Element>(); mark && mark->Name == "QuestClaim.merge_20") claim = &node;
        for (const auto& child : node.Children()) find(*child);
    };
    auto stage = Application.Project().Container().Resolve<UiStage>();
    for (const auto& root : stage->Scene().Roots()) find(*root);
    ASSERT_TRUE(claim) << "the quest shows its claim button";
    stage->Events().PointerDown(0, claim->WorldRect().Center());
    stage->Events().PointerUp(0, claim->WorldRect().Center());

    auto balances = [&] {
        std::map<ECurrencyType, mpz_class> client;
        for (const Currency& currency : game.Resolve<ICurrenciesService>()->GetCurrencies()) {
            client[currency.Type] = currency.Value;
        }
        auto lock = Backend.Db().Lock();
        auto query = Backend.Db().Prepare("SELECT hard, science FROM players");
        EXPECT_TRUE(query.Step());
        return std::pair{client, std::pair{mpz_class(static_cast<long>(query.Int(0))),
                                           mpz_class(static_cast<long>(query.Int(1)))}};
    };
    const auto before = balances();
    ASSERT_TRUE(Until([&] { return balances().second.first > before.second.first; }))
        << "the server credited the quest";
    ASSERT_TRUE(Until([&] {
        auto now = balances();
        return now.first[ECurrencyType::Hard] == now.second.first;
    })) << "the client holds the server's hard currency";
    for (int i = 0; i < 10; ++i) Frame();
    const auto after = balances();
    EXPECT_EQ(after.first.at(ECurrencyType::Hard), after.second.first) << "hard currency";
    EXPECT_EQ(after.first.at(ECurrencyType::Science), after.second.second) << "science";
    EXPECT_EQ(after.second.first, before.second.first + 5) << "paid once";
}

}  // namespace
}  // namespace tindrel::testing
