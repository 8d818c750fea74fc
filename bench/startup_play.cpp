// Start-up, from process start to the playable game scene, against the local
// backend. Each iteration is one cold start as the tindrel executable makes it
// with --headless --accept-privacy-policy: a fresh data folder and a fresh
// backend database; a new world, application and start-up composition;
// compose, run the project container (content tables parsed, stored
// preferences opened), load the menu, then frames until the game scene is
// playable. Frames are paced as the executable paces them (60 a second on the
// wall clock, each given the time since the one before), so a reply that comes
// within a frame costs that frame and no less.
//
// Counters (per start, averaged over the iterations):
//   start_ms          the whole start
//   share_NN_<step>   the share of start_ms spent in each stage: composing and
//                     running the project container, the menu flow before the
//                     first loading step, then each loading step class in the
//                     order they first ran. A step is charged from the moment
//                     it starts (its "Do process" line) to the moment the next
//                     one starts, the last one to the playable frame's end, so
//                     steps that run inside one frame each get their own time.
//   frames            frames per start
//   allocs_per_start, bytes_per_start   heap allocations of the client alone
//   ref_us, ratio     the anchor (below) and start_ms over it
//
// Each start runs in a process of its own, forked before anything of the
// client has run, so every start pays what a process does once (libcurl's
// global set-up, the tables built on first use), as the executable's does.
// The backend runs in a child process as well, as it does beside the real
// game: the allocation counter sees only the client's allocations.
//
// The anchor is one plain GET round trip (the client-version request) to the
// same backend through the same transport and the same wait between polls,
// measured in the same iteration. The start is a chain of such exchanges with
// the client's own work between them, so the ratio reads as "round trips'
// worth" and stays comparable across machines whose loopback is faster or
// slower.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/StartupComposition.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/BackendProcess.h"
#include "bench/support/TempFolder.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalError.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/rx/Disposable.h"
#include "platform/web/CurlWebRequestService.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/GameComposition.h"
#include "startup/headless/HeadlessGameInstaller.h"

namespace {

using namespace tindrel;
using Clock = std::chrono::steady_clock;

// The web API settings asset's application id; the key comes from the
// environment, as tools/run-game gives it.
constexpr std::int32_t AppId = 1;
constexpr const char* AppKey = "bench-run-key";
constexpr int Starts = 20;
constexpr int AnchorRequests = 8;
// The anchor's loop sleeps this long while its exchange is under way: short
// against a loopback round trip, long enough not to spin.
constexpr auto ReplyPoll = std::chrono::microseconds(100);
// No start may hang the run.
constexpr auto StartLimit = std::chrono::seconds(30);
constexpr std::int64_t FrameLimit = 1'000'000;

std::filesystem::path ContentFolder() { return std::filesystem::path(TINDREL_SOURCE_DIR) / "content"; }

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void AwaitReplies(const web::IWebRequestService& web) {
    if (web.PendingCount() > 0) std::this_thread::sleep_for(ReplyPoll);
}

// Mean seconds of one client-version GET round trip, the first one connecting.
std::optional<double> AnchorRoundTrip(const std::string& domain) {
    web::CurlWebRequestService web;
    const std::string url = domain + "mergeclientversion?key=" + AppKey + "&appId=" + std::to_string(AppId) +
                            "&json=%7B%7D";
    bool answered = true;
    const auto started = Clock::now();
    for (int i = 0; i < AnchorRequests; ++i) {
        bool done = false;
        web.Send(web::WebRequest::Get(url), [&](const web::WebResult& result) {
            done = true;
            answered = answered && !result.IsNetworkError && !result.IsHttpError;
        });
        while (!done) {
            web.Update();
            if (!done) AwaitReplies(web);
        }
    }
    const double seconds = Seconds(Clock::now() - started);
    if (!answered) return std::nullopt;
    return seconds / AnchorRequests;
}

// Timestamps the loading processor's step starts as they are logged.
class StepStarts final : public core::ILogSink {
public:
    void Write(const core::LogRecord& record) override {
        constexpr std::string_view prefix = "[LoadingProcessor] Do process: ";
        if (!record.Text.starts_with(prefix)) return;
        std::lock_guard lock(_mutex);
        _starts.emplace_back(record.Text.substr(prefix.size()), Clock::now());
    }
    std::vector<std::pair<std::string, Clock::time_point>> Take() {
        std::lock_guard lock(_mutex);
        return std::exchange(_starts, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<std::string, Clock::time_point>> _starts;
};

// Stage names in the order first entered, with the seconds spent in each.
using StageTimes = std::vector<std::pair<std::string, double>>;

void Charge(StageTimes& stages, const std::string& stage, double seconds) {
    auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& entry) { return entry.first == stage; });
    if (found == stages.end()) {
        stages.emplace_back(stage, seconds);
    } else {
        found->second += seconds;
    }
}

struct StartTrace {
    double Seconds = 0;
    StageTimes Stages;
    std::int64_t Frames = 0;
    bench::AllocationTotals Allocated;
    // Empty on success.
    std::string Failure;
};

// Runs work in a forked child and hands back the text it returns; none when the
// child did not finish.
template <class F>
std::optional<std::string> InChild(F work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string text = work();
        const char* data = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t written = write(pipeEnds[1], data, left);
            if (written <= 0) _exit(1);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        // No teardown: the start is measured, the process is thrown away.
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// A trace as lines of text, to cross from the child that made it.
std::string Encode(const StartTrace& trace) {
    std::string text = "seconds " + std::to_string(trace.Seconds) + "\nframes " + std::to_string(trace.Frames) +
                       "\ncalls " + std::to_string(trace.Allocated.Calls) + "\nbytes " +
                       std::to_string(trace.Allocated.Bytes) + "\n";
    for (const auto& [name, seconds] : trace.Stages) text += "stage " + std::to_string(seconds) + " " + name + "\n";
    if (!trace.Failure.empty()) text += "failure " + trace.Failure + "\n";
    return text;
}

StartTrace Decode(const std::string& text) {
    StartTrace trace;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string key = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        if (key == "seconds") trace.Seconds = std::stod(value);
        if (key == "frames") trace.Frames = std::stoll(value);
        if (key == "calls") trace.Allocated.Calls = std::stoll(value);
        if (key == "bytes") trace.Allocated.Bytes = std::stoll(value);
        if (key == "failure") trace.Failure = value;
        if (key == "stage") {
            const std::size_t split = value.find(' ');
            if (split != std::string::npos) trace.Stages.emplace_back(value.substr(split + 1), std::stod(value.substr(0, split)));
        }
    }
    return trace;
}

// One cold start into the playable game scene.
StartTrace ColdStart(const std::string& backend, const std::filesystem::path& dataFolder, StepStarts& steps) {
    StartTrace trace;
    const bench::AllocationTotals allocatedBefore = bench::Allocations();
    const auto started = Clock::now();
    Contexts::sharedInstance(std::make_shared<Contexts>());
    {
        engine::Application application;
        CompositionExtensions extensions;
        extensions.Game.push_back(
            []() -> std::unique_ptr<di::Installer> { return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/true); });
        app::StartupComposition composition(std::move(extensions));
        app::AppOptions options;
        options.Headless = true;
        options.Backend = backend;
        options.DataFolder = dataFolder;
        options.Content = ContentFolder();
        options.AcceptPrivacyPolicy = true;

        std::optional<SignalError> notice;
        rx::CompositeDisposable subscriptions;
        composition.Compose(application, options);
        application.Project().Run();
        di::Container& project = application.Project().Container();
        subscriptions += project.Bus().Subscribe<SignalError>([&](const SignalError& signal) { notice = signal; });
        auto data = project.Resolve<IDataService>();
        data->SetBool(StoredKeys::PrivacyPolicy, true);
        data->Save();
        application.Scenes().LoadSceneAsync(composition.FirstScene(), engine::LoadSceneMode::Single);

        auto mark = Clock::now();
        Charge(trace.Stages, "compose", Seconds(mark - started));
        std::string stage = "menu";
        steps.Take();
        app::RealTimePacer pacer;
        while (!composition.IsPlayable()) {
            if (Clock::now() - started > StartLimit || trace.Frames >= FrameLimit) {
                trace.Failure = "the game scene was not reached; stopped in " + stage;
                break;
            }
            application.Step(pacer.NextFrame());
            ++trace.Frames;
            for (const auto& [name, at] : steps.Take()) {
                Charge(trace.Stages, stage, Seconds(at - mark));
                mark = at;
                stage = name;
            }
            if (notice) {
                trace.Failure = "the start stopped in " + stage + " on a notice: " + notice->Error;
                break;
            }
        }
        const auto ended = Clock::now();
        Charge(trace.Stages, stage, Seconds(ended - mark));
        trace.Seconds = Seconds(ended - started);
        const bench::AllocationTotals allocatedAfter = bench::Allocations();
        trace.Allocated.Calls = allocatedAfter.Calls - allocatedBefore.Calls;
        trace.Allocated.Bytes = allocatedAfter.Bytes - allocatedBefore.Bytes;
        // Tearing down is no part of the start: the clock and the count have stopped.
    }
    return trace;
}

void BM_StartupToPlayable(benchmark::State& state) {
    // The executable logs every step; so does the start measured here, to the sink that times them.
    core::Log::SetMinimumLevel(core::LogLevel::Info);
    core::Log::SetConsoleEnabled(false);
    auto steps = std::make_shared<StepStarts>();
    const int sink = core::Log::AddSink(steps);
    setenv("TINDREL_WEBAPI_KEY", AppKey, 1);
    if (!bench::AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");

    double startSeconds = 0;
    double anchorSeconds = 0;
    std::int64_t frames = 0;
    std::int64_t allocations = 0;
    std::int64_t allocatedBytes = 0;
    StageTimes stages;
    std::int64_t starts = 0;
    for (auto _ : state) {
        bench::TempFolder backendFolder("backend");
        bench::TempFolder dataFolder("data");
        bench::BackendProcess backend(backendFolder.Path(), ContentFolder(), AppId, AppKey);
        if (backend.Port() < 0) {
            state.SkipWithError("the local backend did not start");
            break;
        }
        // The anchor runs before the start in one iteration and after it in the next.
        const bool anchorFirst = starts % 2 == 0;
        std::optional<double> anchor;
        // The anchor in a process of its own too, so the client's set-up is
        // never done in this one before a start.
        const auto measureAnchor = [&]() -> std::optional<double> {
            auto text = InChild([&] {
                auto seconds = AnchorRoundTrip(backend.Domain());
                return seconds ? std::to_string(*seconds) : std::string("none");
            });
            if (!text || *text == "none") return std::nullopt;
            return std::stod(*text);
        };
        if (anchorFirst) anchor = measureAnchor();

        const auto started = InChild([&] { return Encode(ColdStart(backend.Domain(), dataFolder.Path(), *steps)); });
        StartTrace trace = started ? Decode(*started) : StartTrace{};
        if (!started) trace.Failure = "the start's process did not finish";

        if (!anchorFirst) anchor = measureAnchor();
        if (!trace.Failure.empty()) {
            state.SkipWithError(trace.Failure.c_str());
            break;
        }
        if (!anchor) {
            state.SkipWithError("the anchor's request was not answered");
            break;
        }
        const double seconds = trace.Seconds;
        state.SetIterationTime(seconds);
        startSeconds += seconds;
        anchorSeconds += *anchor;
        frames += trace.Frames;
        allocations += trace.Allocated.Calls;
        allocatedBytes += trace.Allocated.Bytes;
        for (const auto& [name, spent] : trace.Stages) Charge(stages, name, spent);
        ++starts;
    }
    core::Log::RemoveSink(sink);
    if (starts == 0) return;
    const auto perStart = [&](double total) { return total / static_cast<double>(starts); };
    state.counters["start_ms"] = perStart(startSeconds) * 1e3;
    state.counters["frames"] = perStart(static_cast<double>(frames));
    state.counters["allocs_per_start"] = perStart(static_cast<double>(allocations));
    state.counters["bytes_per_start"] = perStart(static_cast<double>(allocatedBytes));
    state.counters["ref_us"] = perStart(anchorSeconds) * 1e6;
    state.counters["ratio"] = startSeconds / anchorSeconds;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const std::string order = (i < 10 ? "0" : "") + std::to_string(i);
        state.counters["share_" + order + "_" + stages[i].first] = stages[i].second / startSeconds;
    }
}
BENCHMARK(BM_StartupToPlayable)->Iterations(Starts)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
