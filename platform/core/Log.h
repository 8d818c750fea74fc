#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::core {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view ToString(LogLevel level);

struct LogRecord {
    LogLevel Level = LogLevel::Info;
    std::string Text;  // the whole line, "[Tag] message"
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

// Process-wide log. Every line starts with the writer's class name in brackets.
// Thread-safe: the remote log sender writes from a worker thread.
class Log {
public:
    static void Debug(std::string_view tag, std::string_view message);
    static void Info(std::string_view tag, std::string_view message);
    static void Warning(std::string_view tag, std::string_view message);
    static void Error(std::string_view tag, std::string_view message);

    static void Write(LogLevel level, std::string_view tag, std::string_view message);
    // A line that already carries its own tag.
    static void WriteLine(LogLevel level, std::string_view line);

    static std::string Tagged(std::string_view tag, std::string_view message);

    // Lines below this level are dropped (default Debug: everything).
    static void SetMinimumLevel(LogLevel level);

    // Adds a sink beside the default stderr one; returns an id for RemoveSink.
    static int AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(int id);
    // The stderr sink; tests that capture turn it off to keep their output quiet.
    static void SetConsoleEnabled(bool enabled);
};

// Captures every line written while it lives (and silences the console), for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
    int _id;
    bool _consoleWas;
};

}  // namespace tindrel::core
