#pragma once

#include <memory>
#include <string>

#include "foundation/persistence/PlayerPersistence.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class ITutorialSaveService;
class ProgressManager;

// Records every finished tutorial for the whole scene: into the held list, to
// the backend with the player's progress, and on the phone, so that a run
// killed in the middle of the chain restarts where the player was.
class TutorialInfo final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ITutorialSaveService, ProgressManager, ITutorialSaveLoader,
                            IHolder<TutorialSaveVo>>;

    TutorialInfo(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ITutorialSaveService> saves,
                 std::shared_ptr<ProgressManager> progress, std::shared_ptr<ITutorialSaveLoader> loader,
                 std::shared_ptr<IHolder<TutorialSaveVo>> held);

    void Initialize() override;
    void Dispose() override;

private:
    void Record(const std::string& name);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ITutorialSaveService> _saves;
    std::shared_ptr<ProgressManager> _progress;
    std::shared_ptr<ITutorialSaveLoader> _loader;
    std::shared_ptr<IHolder<TutorialSaveVo>> _held;
    rx::Disposable _complete;
};

}  // namespace tindrel
