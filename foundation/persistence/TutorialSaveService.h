#pragma once

#include <memory>

#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Works on the record the loading step put into the tutorial holder. Before a
// record is held, nothing counts as completed and a completion starts a new record.
class TutorialSaveService final : public ITutorialSaveService {
public:
    using Deps = di::Inject<ITutorialSaveLoader, IHolder<TutorialSaveVo>>;

    TutorialSaveService(std::shared_ptr<ITutorialSaveLoader> loader, std::shared_ptr<IHolder<TutorialSaveVo>> holder);

    void AddCompleted(const std::string& tutorialName) override;
    std::string GetLastCompletedTutorial() override;
    bool IsCompleted(const std::string& tutorialName) override;
    void Save() override;

private:
    std::shared_ptr<ITutorialSaveLoader> _loader;
    std::shared_ptr<IHolder<TutorialSaveVo>> _holder;
};

}  // namespace tindrel
