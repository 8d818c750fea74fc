#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ecs/ICleanupSystem.h"
#include "platform/ecs/IContext.h"
#include "platform/ecs/IExecuteSystem.h"
#include "platform/ecs/IInitializeSystem.h"

namespace tindrel::testing {

// Context bindings do not own their contexts; tests hand them out the same way.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
}

template <class... TContexts>
std::vector<std::shared_ptr<ecs::IContext>> ContextList(TContexts&... contexts) {
    return {Unowned<ecs::IContext>(contexts)...};
}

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

}  // namespace tindrel::testing
