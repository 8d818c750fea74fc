// Saving, each beside an anchor measured in the same run.
//
// Writing and reading a late-game save document (a full board, every card and
// many running skills), with the document's size: the write against a plain
// dump of the same document by the tree library from its own tree, the read
// against a plain parse of the same text into that tree.
//
// One change of the failed-request queue over the stored preferences, at the
// queue's own cap: the change against a synchronous commit of the same queue
// text, the first change after the store opens (cold) beside the later ones.
//
// The save frame: the game played headless against the local backend (served
// in this process on loopback), frames paced at 60 a second as the executable
// paces them. A frame in which the periodic local save runs is timed against
// the frames without one (ratio, goal 3); a frame that saves and waits for the
// commit, as the quit does, is reported beside it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/StartupComposition.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
#include "bench/support/TempFolder.h"
#include "ecs/generated/Contexts.h"
#include "foundation/persistence/ProgressManager.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "startup/loading/LoadLevelService.h"
#include "webapi/state/WebUnprocessedRequest.h"

#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "platform/json/JsonRecord.h"
#include "platform/rx/ReactiveProperty.h"

namespace {

using namespace tindrel;

// Time stands still here: both properties keep their starting values, and these agree
// (1'700'000'000'000 ms is 1'700'000'000 s). Whatever the serialization takes from the clock is
// therefore the same in every timed batch.
class BenchClock final : public ITimeProvider {
public:
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _ms; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _s; }
    float DeltaTime() const override { return 0.0f; }

private:
    rx::ReactiveProperty<int64_t> _ms{1'700'000'000'000};
    rx::ReactiveProperty<int64_t> _s{1'700'000'000};
};

class NoBonuses final : public IAuraBonusSkills {
public:
    BonusSkill IncomeBoostSkill() override { return {1, 1}; }
    BonusSkill SpeedBoostSkill() override { return {2, 1}; }
};

// Lists are built anew on each call instead of being kept, so a timed write that asks for them
// also pays for building them. The values depend on the index alone, which keeps the document the
// same from one write to the next.
class LateGameGroups final : public IPlayerEntityGroups {
public:
    std::vector<SkillEntityView> ActiveSkills() override {
        std::vector<SkillEntityView> skills;
        // The second value cycles through 1 to 5, the third steps by 60 and the fourth falls by
        // one: i = 59 gives {59, 5, 1'700'003'540, 3541}.
        for (int32_t i = 0; i < 60; ++i) skills.push_back({i, 1 + i % 5, 1'700'000'000 + i * 60, 3600 - i});
        return skills;
    }
    std::vector<CardEntityView> ActiveCoaches() override { return Cards(0, 3, true); }
    // Starts at 3 because ActiveCoaches takes 0 to 2. This list covers 3 to 42, so no card appears
    // in both and the board has 43 distinct cards.
    std::vector<CardEntityView> CoachesOnCooldown() override { return Cards(3, 40, false); }
    std::vector<CardEntityView> SelectedFreeCoaches() override { return {}; }
    std::vector<LootboxEntityView> LootboxesInStock() override {
        std::vector<LootboxEntityView> lootboxes;
        // Only the first lootbox has its flag set. The time is on the millisecond scale of the
        // clock's _ms, while the skills and cards above use the scale of _s.
        for (int32_t i = 0; i < 8; ++i) lootboxes.push_back({i, 5, i == 0, 1'700'000'000'000 + i});
        return lootboxes;
    }

private:
    static std::vector<CardEntityView> Cards(int32_t first, int32_t count, bool selected) {
        std::vector<CardEntityView> cards;
        for (int32_t i = first; i < first + count; ++i) cards.push_back({i, selected, 1'700'000'000 + i, 1200});
        return cards;
    }
};

// The fixture of both document benchmarks. Serialization is ready before the constructor body
// runs, and the body then fills Profile with the same contents each time, so the write and the
// read work on equal documents.
struct LateGame {
    std::shared_ptr<PlayerProfileSerialization> Serialization = std::make_shared<PlayerProfileSerialization>(
        std::make_shared<PlayerProfileWriter>(std::make_shared<LateGameGroups>()), std::make_shared<BenchClock>(),
        std::make_shared<NoBonuses>());
    PlayerProfile Profile;

    LateGame() {
        // One counter serves units and boxes alike: the units take 1 to 40 and the boxes 41 to 50,
        // so no uid repeats within the profile.
        int32_t uid = 1;
        for (int32_t slot = 0; slot < 40; ++slot) {
            auto model = std::make_shared<ItemVo>();
            // Forty slots share thirty ids: slot 29 gets 30, slot 30 starts again at 1 and slot 39
            // gets 10. Units with equal ids still have separate models.
            model->Id = 1 + slot % 30;
            auto unit = std::make_shared<Unit>(Uid(uid++), model, slot % 7 == 0);
            Profile.Units.push_back(unit);
            // The hangar, and for the first twelve slots the working unit too, points at the very
            // unit stored in Units, not at a copy with the same uid.
            Profile.Hangars.push_back(std::make_shared<Hangar>(unit, nullptr));
            if (slot < 12) Profile.WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, 0.37f * static_cast<float>(slot % 3)));
        }
        for (int32_t i = 0; i < 10; ++i) Profile.BoxesQueue.Add(std::make_shared<Box>(Uid(uid++), 3, BoxType::Gold));
        for (int32_t i = 0; i < 30; ++i) Profile.BoughtItems.Add(std::make_shared<BoughtItemVo>(i + 1, 100 + i));
        // An 81-digit number, far beyond 64 bits, so it has to be given as text. The total
        // earnings below have 91 digits.
        Profile.Currencies = {Currency(ECurrencyType::Soft, mpz_class("9" + std::string(80, '7'))),
                              Currency(ECurrencyType::Hard, 123456), Currency(ECurrencyType::Ads, 0),
                              Currency(ECurrencyType::Science, 98765)};
        Profile.TotalEarningSoftCurrency = mpz_class("1" + std::string(90, '3'));
        Profile.Experience = 9'000'000'000LL;
        Profile.Level = 80;
        Profile.MaxUnitLevel = 30;
    }
};

void BM_SerializeLateGameProfile(benchmark::State& state) {
    LateGame game;
    const std::string text = json::ToText(game.Serialization->SerializeProfile(game.Profile));
    // The anchor's tree comes from the writer's own output, so both sides write the same members
    // and values. Parsing it here keeps that cost out of the timed dump.
    const nlohmann::json tree = nlohmann::json::parse(text);
    bench::RunPaired(
        state,
        [&] {
            // This side starts from the live profile and so includes collecting its data, whereas
            // the anchor starts from a finished tree. The ratio covers both the collecting and the
            // writing of text.
            std::string written = json::ToText(game.Serialization->SerializeProfile(game.Profile));
            benchmark::DoNotOptimize(written);
        },
        [&] {
            std::string written = tree.dump();
            benchmark::DoNotOptimize(written);
        },
        0.0, 4);
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
// Manual time is needed because an iteration runs the anchor as well; plain wall time would mix
// the two sides.
BENCHMARK(BM_SerializeLateGameProfile)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ParseLateGameDocument(benchmark::State& state) {
    LateGame game;
    const std::string text = json::ToText(game.Serialization->SerializeProfile(game.Profile));
    bench::RunPaired(
        state,
        [&] {
            // A new document for each pass, so a read never lands in lists filled by the one
            // before. Creating and destroying it is timed, as it is for the anchor's tree.
            PlayerMigratable document;
            game.Serialization->DeseializeProfile(document, text);
            benchmark::DoNotOptimize(document);
        },
        [&] {
            nlohmann::json tree = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(tree);
        },
        0.0, 4);
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLateGameDocument)->UseManualTime()->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

// Goes through a floating-point duration, so fractions survive: 1'500'000 ns becomes 0.0015, where
// a cast to whole seconds would give 0.
double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

constexpr const char* QueuedJson = R"({"Token":"","Key":"merge10","Value":1})";

// The store's own benchmark of a change: dropping the oldest entry at the cap
// and queuing a new one, as a failed request does once the queue is full.
void BM_RequestQueueChangeAtItsCap(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);  // one notice per change otherwise
    bench::TempFolder folder("persistence-queue");
    double coldSeconds = 0;
    {
        // The inner scope closes this store before the same file is opened again below. The clock
        // starts after the store and queue are constructed, so the cold figure is the first change
        // alone, without the opening.
        prefs::SqlitePlayerPrefs store(folder.Path() / "prefs.db");
        WebUnprocessedRequest queue(store);
        const auto started = Clock::now();
        queue.UnprocessedRequest(RequestType::TaskComplete, QueuedJson);
        coldSeconds = Seconds(Clock::now() - started);
    }
    prefs::SqlitePlayerPrefs store(folder.Path() / "prefs.db");
    WebUnprocessedRequest queue(store);
    // Adding a full capacity of entries reaches the cap whatever the cold change left in the file,
    // so each timed change both drops an entry and adds one.
    for (std::size_t i = 0; i < WebUnprocessedRequest::DefaultCapacity; ++i) {
        queue.UnprocessedRequest(RequestType::TaskComplete, QueuedJson);
    }
    // The anchor commits the same queue's text and waits for the disk.
    prefs::SqlitePlayerPrefs anchorStore(folder.Path() / "anchor.db");
    // Read after the filling loop, so the anchor commits the text of a full queue. Taken earlier
    // it would be shorter and make the anchor too cheap.
    const std::string text = store.GetString(WebUnprocessedRequest::UnprocessedKey);
    const auto allocatedBefore = bench::Allocations().Calls;
    int64_t changes = 0;
    bench::RunPaired(
        state,
        [&] {
            queue.UnprocessedRequest(RequestType::TaskComplete, QueuedJson);
            // Counted inside the batch because RunPaired decides how often it runs; the allocation
            // figure is divided by this number.
            ++changes;
        },
        [&] {
            anchorStore.SetString(WebUnprocessedRequest::UnprocessedKey, text);
            anchorStore.Save();
        },
        0.0, 4);
    const auto allocated = bench::Allocations().Calls - allocatedBefore;
    // Commits what the store may still hold. It comes after the allocation count is taken and
    // outside the timed batches, so it affects neither.
    store.Save();
    state.counters["cold_us"] = coldSeconds * 1e6;
    state.counters["queue_bytes"] = static_cast<double>(text.size());
    // The anchor's allocations are in the count too: an upper bound.
    state.counters["allocs_per_change_at_most"] = changes > 0 ? static_cast<double>(allocated) / static_cast<double>(changes) : 0;
    if (!bench::AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
}
BENCHMARK(BM_RequestQueueChangeAtItsCap)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The local backend on a loopback port in this process, over a fresh database.
class InProcessBackend {
public:
    static constexpr std::int32_t AppId = 1;  // the content's web API settings
    static constexpr const char* Key = "bench-save-key";

    explicit InProcessBackend(const std::filesystem::path& folder)
        : _content(localbackend::ContentPack::Load(std::filesystem::path(TINDREL_SOURCE_DIR) / "content")),
          _db(folder / "backend.db"),
          _service(_db, _content, Settings(),
                   [] {
                       // Milliseconds since the epoch from the system clock. A steady clock would
                       // not do, since its starting point is arbitrary.
                       return std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                           .count();
                   },
                   std::random_device{}()),
          _server(_service, {AppId, Key}) {
        // Port 0 lets the system pick a free port, and Bind returns the one chosen. On failure no
        // thread is started, Running() stays false and the destructor has nothing to stop.
        _port = _server.Bind("127.0.0.1", 0);
        if (_port <= 0) return;
        // Listening blocks, so it gets its own thread. The constructor then waits until the server
        // reports that it is running, so a caller cannot send a request too early.
        _thread = std::thread([this] { _server.Listen(); });
        while (!_server.IsRunning()) std::this_thread::yield();
    }
    ~InProcessBackend() {
        if (!_thread.joinable()) return;
        // Stop has to come before join: the thread sits in Listen() until the server is stopped,
        // and joining first would wait forever.
        _server.Stop();
        _thread.join();
    }
    // The thread holds this object's address and the service is built on its neighbours, so the
    // object must stay where it was constructed.
    InProcessBackend(const InProcessBackend&) = delete;
    InProcessBackend& operator=(const InProcessBackend&) = delete;

    bool Running() const { return _port > 0; }
    std::string Domain() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    static localbackend::ServiceSettings Settings() {
        localbackend::ServiceSettings settings;
        settings.AppId = AppId;
        return settings;
    }

    // The order of these members matters. They are constructed from top to bottom, each layer
    // using those above it, and destroyed in reverse, so the server goes before the service and
    // the service before the database.
    localbackend::ContentPack _content;
    localbackend::Database _db;
    localbackend::BackendService _service;
    localbackend::BackendServer _server;
    std::thread _thread;
    int _port = -1;
};

struct FrameTimes {
    double Seconds = 0;
    // The share of Seconds spent in the frame's own work after the step.
    double WorkSeconds = 0;
    int64_t Frames = 0;
    int64_t Allocations = 0;

    // workSeconds is already contained in seconds and must not be added to it: a 200 µs step
    // followed by 300 µs of work is passed as 500 and 300.
    void Add(double seconds, double workSeconds, int64_t allocations) {
        Seconds += seconds;
        WorkSeconds += workSeconds;
        Allocations += allocations;
        ++Frames;
    }
    double MeanMicroseconds() const { return Frames > 0 ? Seconds * 1e6 / static_cast<double>(Frames) : 0; }
    double AllocationsPerFrame() const {
        return Frames > 0 ? static_cast<double>(Allocations) / static_cast<double>(Frames) : 0;
    }
};

constexpr int SettleFrames = 120;
// Nineteen plain frames and then one that saves. An iteration has 30 + 10 such periods, 800 frames
// in all: 760 normal, 30 saving and 10 flushed, about 13 seconds at 60 a second.
constexpr int SavePeriodFrames = 20;
constexpr int TimedSaves = 30;
constexpr int FlushedSaves = 10;
constexpr auto StartLimit = std::chrono::seconds(60);

void BM_PacedSaveFrame(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    setenv("TINDREL_WEBAPI_KEY", InProcessBackend::Key, 1);
    bench::TempFolder backendFolder("persistence-backend");
    bench::TempFolder dataFolder("persistence-data");
    // Declared after its folder and before the application, so on every return the game is torn
    // down first, then the server, and the database's folder last.
    InProcessBackend backend(backendFolder.Path());
    if (!backend.Running()) {
        state.SkipWithError("the local backend did not start");
        return;
    }
    Contexts::sharedInstance(std::make_shared<Contexts>());
    engine::Application application;
    CompositionExtensions extensions;
    // Must be added before the extensions are moved into the composition on the next line.
    extensions.Game.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/true); });
    app::StartupComposition composition(std::move(extensions));
    app::AppOptions options;
    options.Headless = true;
    options.Backend = backend.Domain();
    options.DataFolder = dataFolder.Path();
    options.Content = std::filesystem::path(TINDREL_SOURCE_DIR) / "content";
    options.AcceptPrivacyPolicy = true;
    composition.Compose(application, options);
    application.Project().Run();
    auto data = application.Project().Container().Resolve<IDataService>();
    // Stored and committed before the first scene is requested, so code in that scene that reads
    // the flag finds it set.
    data->SetBool(StoredKeys::PrivacyPolicy, true);
    data->Save();
    application.Scenes().LoadSceneAsync(composition.FirstScene(), engine::LoadSceneMode::Single);

    app::RealTimePacer pacer;
    const auto started = Clock::now();
    // The load only advances while frames are stepped, so the wait has to drive the application
    // itself. The limit is checked between steps and does not interrupt one that is under way.
    while (!composition.IsPlayable()) {
        if (Clock::now() - started > StartLimit) {
            state.SkipWithError("the game scene was not reached");
            return;
        }
        application.Step(pacer.NextFrame());
    }
    for (int i = 0; i < SettleFrames; ++i) application.Step(pacer.NextFrame());
    auto scene = application.Scenes().FindSceneContext(LoadLevelService::GameContextName);
    auto progress = scene->Container()->Resolve<ProgressManager>();

    // One paced frame, timed from the step to the end of the frame's work.
    auto frame = [&](FrameTimes& times, auto&& work) {
        // The pacer's wait stays outside the timed span. Inside it, each frame would last about
        // 16.7 ms and the ratio would shrink towards 1, hiding the cost of the save.
        const float delta = pacer.NextFrame();
        const int64_t allocatedBefore = bench::Allocations().Calls;
        const auto begin = Clock::now();
        application.Step(delta);
        const auto stepped = Clock::now();
        work();
        const auto end = Clock::now();
        times.Add(Seconds(end - begin), Seconds(end - stepped), bench::Allocations().Calls - allocatedBefore);
    };
    FrameTimes normal;
    FrameTimes saving;
    FrameTimes flushed;
    double firstSaveSeconds = -1;
    for (auto _ : state) {
        for (int save = 0; save < TimedSaves; ++save) {
            for (int i = 1; i < SavePeriodFrames; ++i) frame(normal, [] {});
            frame(saving, [&] { progress->Save(false); });
            // Right after the first saving frame the running sum holds that frame alone, so it is
            // the first save's time. The negative start value keeps later saves from replacing it.
            if (firstSaveSeconds < 0) firstSaveSeconds = saving.Seconds;
        }
        for (int save = 0; save < FlushedSaves; ++save) {
            for (int i = 1; i < SavePeriodFrames; ++i) frame(normal, [] {});
            // Frames that wait for the commit go into their own totals, so the disk wait does not
            // raise the mean of the plain saving frames.
            frame(flushed, [&] {
                progress->Save(false);
                data->Save();
            });
        }
        // The reported time is the mean saving frame, not the length of the whole paced run.
        state.SetIterationTime(saving.Seconds / static_cast<double>(saving.Frames));
    }
    if (!bench::AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
    state.counters["normal_frame_us"] = normal.MeanMicroseconds();
    state.counters["save_frame_us"] = saving.MeanMicroseconds();
    state.counters["save_work_us"] = saving.WorkSeconds * 1e6 / static_cast<double>(std::max<int64_t>(saving.Frames, 1));
    state.counters["first_save_frame_us"] = firstSaveSeconds * 1e6;
    state.counters["flushed_save_frame_us"] = flushed.MeanMicroseconds();
    // Whole frames are compared, step included: a 300 µs saving frame against a 150 µs normal one
    // gives 2, within the goal of 3.
    state.counters["ratio"] = saving.MeanMicroseconds() / normal.MeanMicroseconds();
    state.counters["flushed_ratio"] = flushed.MeanMicroseconds() / normal.MeanMicroseconds();
    state.counters["goal"] = 3.0;
    state.counters["allocs_per_normal_frame"] = normal.AllocationsPerFrame();
    state.counters["allocs_per_save_frame"] = saving.AllocationsPerFrame();
}
// A single iteration already averages hundreds of paced frames. Left to choose, the library could
// repeat the whole run, game start included, to reach its minimum time.
BENCHMARK(BM_PacedSaveFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
