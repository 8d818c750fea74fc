#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "monetisation/logs/LogglySetting.h"
#include "platform/core/Log.h"
#include "platform/web/IBlockingWebTransport.h"
#include "webapi/transport/SecretMask.h"

namespace tindrel {

// What every record of a run says about the device. The device's id is not
// among them: the logs must not tell whose phone wrote them.
struct LogDevice {
    std::string Os;
    std::string OsVersion;
    std::string DeviceName;
    std::string DeviceModel;
    std::string Cpu;
    std::string GpuName;
    std::string GpuVersion;
    std::string Resolution;
};

struct LogShipperLimits {
    // Lines waiting at most; a line past it is dropped and counted.
    std::size_t QueueLines = 4096;
    // One request carries at most this many lines, or this many bytes of them.
    std::size_t BatchLines = 200;
    std::size_t BatchBytes = 256 * 1024;
    // The worker sends when a batch is full or this long after it last looked,
    // so a line costs its writer no wake-up of the worker.
    std::chrono::milliseconds FlushInterval{100};
    // A longer line is cut (after masking).
    std::size_t LineBytes = 8 * 1024;
    // What shutdown spends sending what is left; the rest is dropped.
    std::chrono::milliseconds DrainBudget{2000};
    int RequestTimeoutSeconds = 10;
};

// What a shipper did, for its owner and tests.
struct LogShipperCounts {
    std::int64_t Sent = 0;           // lines in requests that were answered 2xx
    std::int64_t Failed = 0;         // lines in requests that failed (lost)
    std::int64_t DroppedFull = 0;    // lines refused while the queue was full
    std::int64_t DroppedAtStop = 0;  // lines left when the drain budget ran out
    std::int64_t Requests = 0;
};

// Ships log lines to the log intake from one worker thread. Write (from any
// thread) only copies the line into a bounded queue; the worker takes batches,
// masks every text by the secret masking (secret members and every secret
// value known so far), writes one JSON record per line and posts the batch as
// newline-delimited JSON. A failed request loses its lines; nothing is retried.
// The worker writes nothing to the log itself: its lines would feed it.
class LogShipper final : public core::ILogSink {
public:
    using IsBlocked = std::function<bool(LogType)>;

    LogShipper(std::shared_ptr<web::IBlockingWebTransport> transport, std::string address, LogDevice device,
               IsBlocked blocked, LogShipperLimits limits = {});
    ~LogShipper() override;
    LogShipper(const LogShipper&) = delete;
    LogShipper& operator=(const LogShipper&) = delete;

    void Write(const core::LogRecord& record) override;

    void Start();
    // Stops taking lines, sends what is queued within the drain budget, drops
    // the rest and joins the worker: it returns within the budget plus one
    // request's time-out at most.
    LogShipperCounts Stop();

    // A secret to mask from now on in every line not yet sent; secrets are
    // kept for the run (a line written before a token changed still carries
    // the old one). Any thread.
    void AddSecret(std::string_view secret);
    // The network type records say, "NoInternet", "CarrierData" or "LocalData".
    void SetNetworkType(std::string_view type);

    LogShipperCounts Counts() const;
    // Once Stop has begun.
    bool IsStopping() const;

    static LogType TypeOf(core::LogLevel level);

private:
    struct Line {
        LogType Type;
        std::string Text;
    };

    void Run();
    // `mask` and `networkType` are copied under the lock when the batch is taken.
    void Send(std::vector<Line>& lines, std::int64_t droppedBefore, const SecretMask& mask,
              const std::string& networkType, int timeoutSeconds);
    std::string Record(LogType type, std::string_view message, const SecretMask& mask,
                       const std::string& networkType) const;

    std::shared_ptr<web::IBlockingWebTransport> _transport;
    const std::string _address;
    const LogDevice _device;
    IsBlocked _blocked;
    const LogShipperLimits _limits;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Line> _queue;
    bool _accepting = false;
    bool _stopping = false;
    std::chrono::steady_clock::time_point _drainEnd;
    // Lines dropped as full since the last batch; reported in the next one.
    std::int64_t _droppedSinceBatch = 0;
    SecretMask _mask;
    std::vector<std::string> _secrets;
    std::string _networkType = "LocalData";
    LogShipperCounts _counts;
    std::thread _worker;
};

}  // namespace tindrel
