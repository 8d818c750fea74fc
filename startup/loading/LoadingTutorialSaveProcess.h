#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/persistence/PlayerPersistence.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Loads the completed-tutorial record, always from the backend: the player's
// tutorial state is the server's.
class LoadingTutorialSaveProcess final : public Process, public IProgressable, public IProcessName {
public:
    LoadingTutorialSaveProcess(std::shared_ptr<ITutorialSaveLoader> tutorialSaveLoader, bool /*isRemote*/)
        : _tutorialSaveLoader(std::move(tutorialSaveLoader)) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }
    std::optional<std::string> ProcessName() const override { return "Loading.Process.LoadingTutorialSave"; }

private:
    std::shared_ptr<ITutorialSaveLoader> _tutorialSaveLoader;
    bool _isRemote = true;
    float _progress = 0.0f;
};

}  // namespace tindrel
