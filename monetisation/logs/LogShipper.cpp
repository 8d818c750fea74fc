/*
 * Moves log lines from the threads that write them to a remote intake through a bounded queue and
 * one worker. Write queues a line, Run takes a batch together with copies of the mask and network
 * type, and Send builds the body with Record and posts it. One mutex guards the queue, flags, mask
 * and counters, and it is not held during a request. A shipper runs once: lines written before
 * Start are refused, and Start does nothing after Stop.
 */
#include "monetisation/logs/LogShipper.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/json/Json.h"
#include "platform/json/JsonText.h"
#include "webapi/transport/ReplyText.h"

namespace tindrel {

namespace {

// Secrets kept for masking at most; tokens change a few times a run.
constexpr std::size_t MaxSecrets = 64;

constexpr const char* BatchContentType = "application/x-ndjson";

}  // namespace

LogShipper::LogShipper(std::shared_ptr<web::IBlockingWebTransport> transport, std::string address, LogDevice device,
                       IsBlocked blocked, LogShipperLimits limits)
    : _transport(std::move(transport)),
      _address(std::move(address)),
      _device(std::move(device)),
      _blocked(std::move(blocked)),
      _limits(limits) {}

// Destroying a std::thread that is still joinable ends the process, so the worker is joined here;
// after an earlier Stop this finds nothing left to join.
LogShipper::~LogShipper() { Stop(); }

// Assert and Exception do not come out of this mapping, so a block set on those types has no
// effect on lines that arrive through Write.
LogType LogShipper::TypeOf(core::LogLevel level) {
    switch (level) {
        case core::LogLevel::Error: return LogType::Error;
        case core::LogLevel::Warning: return LogType::Warning;
        case core::LogLevel::Debug:
        case core::LogLevel::Info: return LogType::Log;
    }
    return LogType::Log;
}

void LogShipper::Write(const core::LogRecord& record) {
    const LogType type = TypeOf(record.Level);
    // Runs on the writer's thread and outside the lock, so the predicate must bear calls from
    // several threads at once.
    if (_blocked && _blocked(type)) return;
    // Copied before the lock, so that the worker never waits on an allocation.
    Line line{type, record.Text};
    std::lock_guard lock(_mutex);
    if (!_accepting) return;
    // A full queue refuses the newest line and keeps the older ones. Two counters rise:
    // _droppedSinceBatch is reported and reset with the next batch, DroppedFull runs on for the
    // whole run.
    if (_queue.size() >= _limits.QueueLines) {
        ++_droppedSinceBatch;
        ++_counts.DroppedFull;
        return;
    }
    _queue.push_back(std::move(line));
    // The worker looks by itself every flush interval; a full batch need not wait.
    if (_queue.size() == _limits.BatchLines) _wake.notify_one();
}

void LogShipper::Start() {
    std::lock_guard lock(_mutex);
    if (_worker.joinable() || _stopping) return;
    _accepting = true;
    _worker = std::thread([this] { Run(); });
}

LogShipperCounts LogShipper::Stop() {
    {
        std::lock_guard lock(_mutex);
        _accepting = false;
        // Just the first call sets the deadline, so a second Stop, such as the destructor's,
        // cannot extend the drain.
        if (!_stopping) {
            _stopping = true;
            _drainEnd = std::chrono::steady_clock::now() + _limits.DrainBudget;
        }
    }
    _wake.notify_all();
    // Joined without the lock, because Run and Send both need the mutex to finish; holding it here
    // would deadlock.
    if (_worker.joinable()) _worker.join();
    std::lock_guard lock(_mutex);
    // Never started, or stopped before the worker took them.
    _counts.DroppedAtStop += static_cast<std::int64_t>(_queue.size());
    _queue.clear();
    return _counts;
}

// Empty and already known secrets change nothing. The worker copies the mask when it takes a
// batch, so lines still queued are masked with the new value too, while a batch already taken
// keeps its earlier copy.
void LogShipper::AddSecret(std::string_view secret) {
    if (secret.empty()) return;
    std::lock_guard lock(_mutex);
    if (std::find(_secrets.begin(), _secrets.end(), secret) != _secrets.end()) return;
    if (_secrets.size() == MaxSecrets) _secrets.erase(_secrets.begin());
    _secrets.emplace_back(secret);
    _mask = SecretMask();
    for (const auto& known : _secrets) _mask.Add(known);
}

void LogShipper::SetNetworkType(std::string_view type) {
    std::lock_guard lock(_mutex);
    if (_networkType != type) _networkType = std::string(type);
}

LogShipperCounts LogShipper::Counts() const {
    std::lock_guard lock(_mutex);
    return _counts;
}

bool LogShipper::IsStopping() const {
    std::lock_guard lock(_mutex);
    return _stopping;
}

void LogShipper::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        // The predicate is tested before sleeping, so a batch that filled up during the last
        // request is taken at once, and after Stop the loop no longer waits.
        _wake.wait_for(lock, _limits.FlushInterval,
                       [this] { return _queue.size() >= _limits.BatchLines || _stopping; });
        const auto now = std::chrono::steady_clock::now();
        const bool idle = _queue.empty() && _droppedSinceBatch == 0;
        // While stopping, the loop goes on until nothing is left or the deadline passes; it is
        // tested between requests, so one already under way may outlast it.
        if (_stopping && (now >= _drainEnd || idle)) break;
        if (idle) continue;
        std::vector<Line> lines;
        std::size_t bytes = 0;
        // The first line is taken whatever its size, or an oversized one would block the queue for
        // good. With 262,144 bytes allowed, lines of 200,000 and 100,000 go in separate batches.
        // Sizes are those of the raw text, before masking, cutting and JSON.
        while (!_queue.empty() && lines.size() < _limits.BatchLines &&
               (lines.empty() || bytes + _queue.front().Text.size() <= _limits.BatchBytes)) {
            bytes += _queue.front().Text.size();
            lines.push_back(std::move(_queue.front()));
            _queue.pop_front();
        }
        const std::int64_t dropped = std::exchange(_droppedSinceBatch, 0);
        const SecretMask mask = _mask;
        const std::string networkType = _networkType;
        int timeout = _limits.RequestTimeoutSeconds;
        if (_stopping) {
            // Whole seconds are cut off and one is added: 1,500 ms left gives 2 s, and 300 ms
            // gives 1 s instead of 0. The clamp then keeps the normal time-out as the upper bound,
            // which must be at least 1.
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(_drainEnd - now).count() + 1;
            timeout = static_cast<int>(std::clamp<std::int64_t>(left, 1, timeout));
        }
        // Writers can go on queueing during the request, and Send locks this non-recursive mutex
        // itself to update the counters.
        lock.unlock();
        Send(lines, dropped, mask, networkType, timeout);
        lock.lock();
    }
    _counts.DroppedAtStop += static_cast<std::int64_t>(_queue.size());
    _queue.clear();
}

// Reads just its arguments and the const members _device and _limits, which is why it can run
// without the lock.
std::string LogShipper::Record(LogType type, std::string_view message, const SecretMask& mask,
                               const std::string& networkType) const {
    json::Json record = json::Json::object();
    record["os"] = _device.Os;
    record["osVersion"] = _device.OsVersion;
    record["deviceName"] = _device.DeviceName;
    record["deviceModel"] = _device.DeviceModel;
    record["cpu"] = _device.Cpu;
    record["gpuName"] = _device.GpuName;
    record["gpuVersion"] = _device.GpuVersion;
    record["resolution"] = _device.Resolution;
    // No battery is read: the level is unknown.
    record["batteryLevel"] = "-1";
    record["networkType"] = networkType;
    record["logType"] = std::string(ToString(type));
    record["message"] = MaskReplyText(message, _limits.LineBytes, mask);
    record["stackTrace"] = "";
    return json::Dump(record);
}

void LogShipper::Send(std::vector<Line>& lines, std::int64_t droppedBefore, const SecretMask& mask,
                      const std::string& networkType, int timeoutSeconds) {
    std::string body;
    std::int64_t count = static_cast<std::int64_t>(lines.size());
    // The notice about dropped lines goes first and is not part of count: after 3 drops, a batch
    // of 200 lines posts 201 records but adds 200 to Sent or Failed.
    if (droppedBefore > 0) {
        body += Record(LogType::Warning,
                       core::Log::Tagged("LogShipper", std::to_string(droppedBefore) +
                                                           " log lines were dropped: the queue was full"),
                       mask, networkType);
        body += '\n';
    }
    for (const Line& line : lines) {
        body += Record(line.Type, line.Text, mask, networkType);
        body += '\n';
    }
    web::WebRequest request = web::WebRequest::Post(_address, std::move(body));
    request.Headers.emplace_back("Content-Type", BatchContentType);
    request.TimeoutSeconds = timeoutSeconds;
    bool delivered = false;
    // An exception leaving the worker's thread function would end the process, so a throwing
    // transport counts as a failed request.
    try {
        const web::WebResult result = _transport->SendAndWait(request);
        delivered = !result.IsNetworkError && !result.IsHttpError;
    } catch (const std::exception&) {
        delivered = false;
    }
    std::lock_guard lock(_mutex);
    ++_counts.Requests;
    (delivered ? _counts.Sent : _counts.Failed) += count;
}

}  // namespace tindrel
