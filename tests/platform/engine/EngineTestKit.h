/*
 * Lets engine tests observe the order of service hooks as plain text. A StageService turns its
 * hook calls into lines such as "tick game" in a shared Recorder, and StageContext places such a
 * service in a scene context by way of an installer built from a function. The Recorder is held by
 * shared_ptr, so its lines remain for comparison after the containers that wrote them are torn
 * down.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Installer.h"
#include "platform/engine/SceneDefinition.h"

namespace tindrel::testing {

// Writes what happened, in order; writing the line named by ThrowAt throws
// right after recording it, so a failing stage still shows in the record.
struct Recorder {
    std::vector<std::string> Lines;
    // Compared with the whole line, for example "initialize game"; empty means that no line
    // throws.
    std::string ThrowAt;

    void Write(const std::string& line) {
        Lines.push_back(line);
        if (!ThrowAt.empty() && line == ThrowAt) throw std::runtime_error("failed at " + line);
    }
    size_t CountOf(const std::string& line) const {
        size_t count = 0;
        for (const auto& written : Lines) count += written == line ? 1 : 0;
        return count;
    }
};

// A service with every hook the frame loop calls, recording under its name.
class StageService : public di::IInitializable, public di::ITickable, public di::ILateTickable,
                     public di::IFixedTickable, public di::IDisposeHook {
public:
    StageService(std::shared_ptr<Recorder> recorder, std::string name)
        : _recorder(std::move(recorder)), _name(std::move(name)) {}

    void Initialize() override { _recorder->Write("initialize " + _name); }
    void Tick() override { _recorder->Write("tick " + _name); }
    void LateTick() override { _recorder->Write("late " + _name); }
    void FixedTick() override { _recorder->Write("fixed " + _name); }
    void Dispose() override { _recorder->Write("dispose " + _name); }

private:
    std::shared_ptr<Recorder> _recorder;
    std::string _name;
};

class FunctionInstaller final : public di::Installer {
public:
    explicit FunctionInstaller(std::function<void(di::Container&)> install) : _install(std::move(install)) {}
    void InstallBindings(di::Container& container) override { _install(container); }

private:
    std::function<void(di::Container&)> _install;
};

// Each call of the factory makes a new installer with its own copy of the function, so one
// definition can be installed repeatedly.
inline engine::InstallerFactory Installs(std::function<void(di::Container&)> install) {
    return [install] { return std::make_unique<FunctionInstaller>(install); };
}

// A scene context whose one service records its hooks under `name`.
inline engine::SceneContextDefinition StageContext(std::string objectName, std::shared_ptr<Recorder> recorder,
                                                   std::string name,
                                                   engine::ContextRunMode mode = engine::ContextRunMode::OnLoad) {
    engine::SceneContextDefinition context;
    context.ObjectName = std::move(objectName);
    context.RunMode = mode;
    // Captures by value because the function runs after StageContext has returned. The service is
    // made inside it, so each run gets a new service while all of them write to the same recorder.
    context.Installers.push_back(Installs([recorder, name](di::Container& container) {
        container.Bind<StageService>().FromInstance(std::make_shared<StageService>(recorder, name));
    }));
    return context;
}

}  // namespace tindrel::testing
