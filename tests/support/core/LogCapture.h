/*
 * Registers a sink with the global log for the lifetime of one object and collects the text of
 * each record, so a test can search the lines afterwards.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace tindrel::testing {

// Keeps the log lines written while it lives, and keeps them off the console.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<Sink>()), _id(core::Log::AddSink(_sink)) {
        core::Log::SetConsoleEnabled(false);
    }
    ~LogCapture() {
        core::Log::RemoveSink(_id);
        core::Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _sink->Lines; }
    // Some line holds the text.
    bool Has(const std::string& text) const {
        // Matches a substring within a single line and is case-sensitive; a text split over two
        // records is not found.
        return std::any_of(Lines().begin(), Lines().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    struct Sink final : core::ILogSink {
        void Write(const core::LogRecord& record) override { Lines.push_back(record.Text); }
        std::vector<std::string> Lines;
    };
    // Must stay declared before _id: members initialise in declaration order, and AddSink is given
    // this pointer.
    std::shared_ptr<Sink> _sink;
    int _id;
};

}  // namespace tindrel::testing
