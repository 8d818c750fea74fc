/*
 * Sends each log line to stderr and to the registered sinks, with the settings and the sink list
 * held in one process-wide state behind a mutex. Tagged calls check the level, join the text and
 * pass it to WriteLine, which copies what it needs under the lock and delivers after releasing it.
 * LogCapture registers a sink of its own and silences the console for its lifetime, then undoes
 * both.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tindrel::core {

namespace {

struct LogState {
    std::mutex Mutex;
    std::vector<std::pair<int, std::shared_ptr<ILogSink>>> Sinks;
    // Ids only count up, so removing a sink twice cannot hit a later one.
    int NextId = 1;
    bool Console = true;
    LogLevel Minimum = LogLevel::Debug;
};

LogState& State() {
    // Built on the first call, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "unknown";
}

std::string Log::Tagged(std::string_view tag, std::string_view message) {
    std::string line;
    // The 3 covers two brackets and a space: "Net" and "up" need 3 + 2 + 3 = 8 for "[Net] up".
    line.reserve(tag.size() + message.size() + 3);
    line += '[';
    line += tag;
    line += "] ";
    line += message;
    return line;
}

void Log::Debug(std::string_view tag, std::string_view message) { Write(LogLevel::Debug, tag, message); }
void Log::Info(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
void Log::Warning(std::string_view tag, std::string_view message) { Write(LogLevel::Warning, tag, message); }
void Log::Error(std::string_view tag, std::string_view message) { Write(LogLevel::Error, tag, message); }

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
    // A line below the minimum is not even put together.
    {
        // This lock must end before WriteLine, which takes the same non-recursive mutex.
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        if (level < state.Minimum) return;
    }
    WriteLine(level, Tagged(tag, message));
}

void Log::WriteLine(LogLevel level, std::string_view line) {
    auto& state = State();
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool console = false;
    {
        std::lock_guard lock(state.Mutex);
        // Checked again because WriteLine can also be called directly. With a minimum of Warning
        // (2), Info (1) is dropped and Error (3) passes.
        if (level < state.Minimum) return;
        console = state.Console;
        sinks.reserve(state.Sinks.size());
        // The copied pointers keep a sink alive if it is removed during delivery, so it may still
        // get this line.
        for (auto& [id, sink] : state.Sinks) sinks.push_back(sink);
    }
    LogRecord record{level, std::string(line)};
    if (console) {
        std::fprintf(stderr, "%s %s\n", ToString(level).data(), record.Text.c_str());
    }
    // Sinks are called outside the lock so that one may log or remove itself.
    for (auto& sink : sinks) sink->Write(record);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().Mutex);
    State().Minimum = level;
}

int Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    int id = state.NextId++;
    state.Sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase_if(state.Sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().Mutex);
    State().Console = enabled;
}

class LogCapture::Sink final : public ILogSink {
public:
    void Write(const LogRecord& record) override {
        std::lock_guard lock(Mutex);
        Records.push_back(record);
    }
    // Guards the records, since several threads may deliver at once outside the log's lock.
    mutable std::mutex Mutex;
    std::vector<LogRecord> Records;
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    {
        // The scope closes before AddSink, which locks the same mutex. Nested captures must end in
        // reverse order, because an inner one remembers the console as already off.
        std::lock_guard lock(State().Mutex);
        _consoleWas = State().Console;
        State().Console = false;
    }
    _id = Log::AddSink(_sink);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
    Log::SetConsoleEnabled(_consoleWas);
}

// Returns a copy, so lines written later do not change what the caller holds.
std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(_sink->Mutex);
    return _sink->Records;
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (auto& record : Records()) lines.push_back(record.Text);
    return lines;
}

// Searches the whole line, tag included, within one record at a time.
bool LogCapture::Contains(std::string_view fragment) const {
    auto records = Records();
    return std::any_of(records.begin(), records.end(),
                       [&](const LogRecord& r) { return r.Text.find(fragment) != std::string::npos; });
}

// Counts this exact level, not the ones above it.
size_t LogCapture::Count(LogLevel level) const {
    auto records = Records();
    return static_cast<size_t>(
        std::count_if(records.begin(), records.end(), [&](const LogRecord& r) { return r.Level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_sink->Mutex);
    _sink->Records.clear();
}

}  // namespace tindrel::core
