/*
 * Activates a scene by name in a single call and leaves nothing waiting after Do; the step does
 * not load the scene itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ISceneManager.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Makes a loaded scene the active one, at once.
class SetActiveSceneProcess final : public Process, public IProgressable, public IProcessName {
public:
    SetActiveSceneProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string name)
        : _sceneManager(std::move(sceneManager)), _name(std::move(name)) {}

    void Do(std::function<void()> onComplete) override;
    // The switch has no stages to report, so the progress is full from the start, even before Do
    // runs.
    float Progress() const override { return 1.0f; }
    std::optional<std::string> ProcessName() const override { return "Loading.Process.StartGame"; }

private:
    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::string _name;
};

}  // namespace tindrel
