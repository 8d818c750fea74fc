#pragma once

#include <memory>

#include "foundation/utils/IHolder.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "ui/framework/services/IUiEventSystem.h"

namespace tindrel {

class UiStage;

// The scene's UI input switch over the stage's event system, put into the
// scene's IHolder<IUiEventSystem> when the scene starts. The stage outlives
// the scene, so the scene's end switches the input back on: a scene that
// ends with its input off leaves the next scene's input working.
class UiEventSystem final : public IUiEventSystem,
                            public di::IInitializable,
                            public di::IDisposeHook,
                            public std::enable_shared_from_this<UiEventSystem> {
public:
    using Deps = di::Inject<UiStage, IHolder<IUiEventSystem>>;

    UiEventSystem(std::shared_ptr<UiStage> stage, std::shared_ptr<IHolder<IUiEventSystem>> holder);

    void Initialize() override;
    void Dispose() override;

    void SetEnabled(bool enabled) override;

private:
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<IHolder<IUiEventSystem>> _holder;
};

}  // namespace tindrel
