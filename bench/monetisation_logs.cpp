// Enqueuing a log line on the remote log sender beside formatting the same
// line, measured in the same run: the sender's Write copies the line into its
// bounded queue under a lock while its worker thread masks, writes and posts
// batches (to a transport that answers at once); the anchor composes the line
// with the composite formatter and tags it, as Log::Info's callers do.
//   Warm  a running sender whose queue has seen lines before: 64 lines are
//         enqueued (timed; the 64th fills a batch and wakes the worker), then
//         the worker is let drain them (not timed).
//   Cold  a new sender for every 64 lines: the queue's first blocks are
//         allocated on the timed path.
// Counters (bench/support/Paired.h): ours_ns, ref_ns, ratio (goal 2), allocs,
// ref_allocs per line, counted at the allocator.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "bench/support/Paired.h"
#include "monetisation/logs/LogShipper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

using namespace tindrel;

namespace {

constexpr int Batch = 64;

class AnsweringTransport final : public web::IBlockingWebTransport {
public:
    web::WebResult SendAndWait(const web::WebRequest&) override {
        web::WebResult result;
        result.StatusCode = 200;
        return result;
    }
};

std::string FormatLine(int i) {
    return core::Log::Tagged("ValtorApiManager",
                             core::Format("Request {0} -> {1} in {2} ms", {"TaskList", "Success", i % 97}));
}

std::unique_ptr<LogShipper> NewShipper() {
    LogShipperLimits limits;
    limits.QueueLines = 1 << 16;
    // A full batch wakes the worker: once in every timed batch of ours.
    limits.BatchLines = Batch;
    auto shipper = std::make_unique<LogShipper>(std::make_shared<AnsweringTransport>(),
                                                "http://127.0.0.1:1/inputs/t/tag/http", LogDevice{},
                                                LogShipper::IsBlocked{}, limits);
    shipper->AddSecret("a-login-token-0123456789");
    shipper->Start();
    return shipper;
}

// Lines formatted ahead: ours enqueues them, so only the enqueue is timed.
std::vector<core::LogRecord> Lines() {
    std::vector<core::LogRecord> lines;
    for (int i = 0; i < Batch; ++i) lines.push_back({core::LogLevel::Info, FormatLine(i)});
    return lines;
}

void WaitDrained(const LogShipper& shipper, std::int64_t written) {
    while (shipper.Counts().Sent + shipper.Counts().Failed < written) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

void Run(benchmark::State& state, bool fresh) {
    using Clock = std::chrono::steady_clock;
    const auto lines = Lines();
    bench::PairedSide ours;
    bench::PairedSide reference;
    std::int64_t operations = 0;
    std::unique_ptr<LogShipper> shipper = NewShipper();
    std::int64_t written = 0;
    for (auto _ : state) {
        if (fresh) {
            shipper = NewShipper();
            written = 0;
        }
        std::int64_t allocations = bench::Allocations().Calls;
        auto start = Clock::now();
        for (const auto& line : lines) shipper->Write(line);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ours.Seconds += seconds;
        ours.Allocations += bench::Allocations().Calls - allocations;
        state.SetIterationTime(seconds);

        allocations = bench::Allocations().Calls;
        start = Clock::now();
        for (int i = 0; i < Batch; ++i) benchmark::DoNotOptimize(FormatLine(i));
        reference.Seconds += std::chrono::duration<double>(Clock::now() - start).count();
        reference.Allocations += bench::Allocations().Calls - allocations;

        operations += Batch;
        written += Batch;
        // The worker's share is not the writer's: it runs on its own thread.
        if (!fresh) WaitDrained(*shipper, written);
    }
    bench::ReportPaired(state, ours, reference, operations, 2.0);
}

void BM_EnqueueLogLineWarm(benchmark::State& state) { Run(state, false); }
void BM_EnqueueLogLineCold(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_EnqueueLogLineWarm)->UseManualTime();
BENCHMARK(BM_EnqueueLogLineCold)->UseManualTime()->Iterations(2000);
