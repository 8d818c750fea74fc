// The score leaderboard's refill from a reply of 100 places (SignalLeaderboardList
// fired on the bus, the controller writing the rows already on screen, the
// pinned own row and the cup) against parsing the same reply's text into its
// record, measured in the same run. Goal: the refill costs at most twice the
// parse. Cold: the first reply of a newly made window, whose 100 rows are made
// from their screen, against the first parse of a new text (reported only).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"
#include "ui/framework/rankings/RankingViews.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/shop/rankings/LeaderboardController.h"
#include "webapi/records/LeaderboardReply.h"

namespace {

using namespace tindrel;

constexpr int Places = 100;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A reply's text as the backend writes it: 100 places with scores of up to 30
// digits, the player 42nd.
std::string ReplyText(unsigned seed) {
    std::mt19937 random(seed);
    json::Json top = json::Json::array();
    for (int i = 1; i <= Places; ++i) {
        std::string score(30 - i / 4, '0');
        score[0] = static_cast<char>('1' + random() % 9);
        for (std::size_t d = 1; d < score.size(); ++d) score[d] = static_cast<char>('0' + random() % 10);
        top.push_back({{"Nickname", "Player " + std::to_string(i)}, {"Place", i}, {"MembershipId", i % 4}, {"Score", score}});
    }
    json::Json me = top[41];
    return json::Dump(json::Json{{"Status", 0}, {"MyPlace", me}, {"Top", top}});
}

LeaderboardReply Parsed(const std::string& text) {
    LeaderboardReply reply;
    json::FromText(text, reply);
    return reply;
}

// The window's view and controller over the real screens, outside a game scene.
struct Board {
    Board() {
        bus->DeclareSignal<SignalLeaderboardList>();
        bus->DeclareSignal<SignalWindowBack>();
        canvas = stage->AddCanvas("Canvas", 0);
        container.Bind<UiStage>().FromInstance(stage);
        auto factory = std::make_shared<LeaderboardItemFactory>(container, "LeaderboardItem");
        view = std::make_shared<LeaderboardView>(stage->Screens().Instantiate("Leaderboard", canvas.get()), factory,
                                                 application);
        auto profile = std::make_shared<PlayerProfile>();
        profile->Nick = "Me";
        controller = std::make_shared<LeaderboardController>(view, bus, Icons(), factory, profile);
        controller->Initialize();
    }
    ~Board() { controller->Dispose(); }

    static std::shared_ptr<IIconsDatabase> Icons() {
        static const std::shared_ptr<IIconsDatabase> icons =
            IconsDatabase::ReadJson(ReadFile(TINDREL_SOURCE_DIR "/content/icons_config.json"));
        return icons;
    }

    std::shared_ptr<UiStage> stage = std::make_shared<UiStage>(TINDREL_SOURCE_DIR "/content", nullptr);
    std::shared_ptr<engine::Application> application = std::make_shared<engine::Application>();
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<ui::Node> canvas;
    di::Container container;
    std::shared_ptr<LeaderboardView> view;
    std::shared_ptr<LeaderboardController> controller;
};

void BM_LeaderboardRefillCached(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    Board board;
    const std::string text = ReplyText(7);
    const SignalLeaderboardList signal(Parsed(text));
    board.bus->Fire(signal);
    if (board.view->LeaderboardCollection.Count() != Places) {
        state.SkipWithError("the rows were not made");
        return;
    }
    std::size_t parsed = 0;
    bench::RunPaired(
        state, [&] { board.bus->Fire(signal); }, [&] { parsed += Parsed(text).Top.size(); }, 2.0, 8);
    benchmark::DoNotOptimize(parsed);
}

void BM_LeaderboardRefillCold(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    using Clock = std::chrono::steady_clock;
    bench::PairedSide ours;
    bench::PairedSide reference;
    std::int64_t operations = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        const std::string text = ReplyText(++seed);
        auto board = std::make_unique<Board>();
        const SignalLeaderboardList signal(Parsed(text));
        const std::string fresh = ReplyText(++seed);
        std::int64_t before = bench::Allocations().Calls;
        auto start = Clock::now();
        board->bus->Fire(signal);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ours.Seconds += seconds;
        ours.Allocations += bench::Allocations().Calls - before;
        before = bench::Allocations().Calls;
        start = Clock::now();
        benchmark::DoNotOptimize(Parsed(fresh).Top.size());
        reference.Seconds += std::chrono::duration<double>(Clock::now() - start).count();
        reference.Allocations += bench::Allocations().Calls - before;
        ++operations;
        state.SetIterationTime(seconds);
    }
    bench::ReportPaired(state, ours, reference, operations, 0);
}

BENCHMARK(BM_LeaderboardRefillCached)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaderboardRefillCold)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);

}  // namespace
