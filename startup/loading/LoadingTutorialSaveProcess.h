#pragma once

#include <functional>
#include <memory>

#include "foundation/persistence/PlayerPersistence.h"
#include "startup/loading/SavedObjectLoadProcess.h"

namespace tindrel {

// Loads the completed-tutorial record, always from the backend: the player's
// tutorial state is the server's.
class LoadingTutorialSaveProcess final : public SavedObjectLoadProcess {
public:
    LoadingTutorialSaveProcess(std::shared_ptr<ITutorialSaveLoader> tutorialSaveLoader, bool /*isRemote*/)
        : SavedObjectLoadProcess("Loading.Process.LoadingTutorialSave", 0.21f, 0.3f),
          _tutorialSaveLoader(std::move(tutorialSaveLoader)) {}

protected:
    void Load(std::function<void()> onLoaded) override;

private:
    std::shared_ptr<ITutorialSaveLoader> _tutorialSaveLoader;
    bool _isRemote = true;
};

}  // namespace tindrel
