#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ecs/ICleanupSystem.h"
#include "platform/ecs/IContext.h"
#include "platform/ecs/IExecuteSystem.h"
#include "platform/ecs/IInitializeSystem.h"

namespace tindrel::test {

// Context bindings do not own their contexts; tests hand them out the same way.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
}

template <class... TContexts>
std::vector<std::shared_ptr<ecs::IContext>> ContextList(TContexts&... contexts) {
    return {Unowned<ecs::IContext>(contexts)...};
}

// Lines logged while it lives.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<Sink>()), _id(core::Log::AddSink(_sink)) {}
    ~LogCapture() { core::Log::RemoveSink(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<core::LogRecord>& records() const { return _sink->records; }
    bool Contains(const std::string& text) const {
        for (const auto& record : _sink->records) {
            if (record.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    struct Sink : core::ILogSink {
        void Write(const core::LogRecord& record) override { records.push_back(record); }
        std::vector<core::LogRecord> records;
    };
    std::shared_ptr<Sink> _sink;
    int _id;
};

// A stand-in system that writes "<name>.<phase>" to a shared log.
class RecordingSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem, public ecs::ICleanupSystem {
public:
    RecordingSystem(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : _name(std::move(name)), _log(std::move(log)) {}

    void Initialize() override { _log->push_back(_name + ".init"); }
    void Execute() override { _log->push_back(_name + ".execute"); }
    void Cleanup() override { _log->push_back(_name + ".cleanup"); }

protected:
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _log;
};

}  // namespace tindrel::test
