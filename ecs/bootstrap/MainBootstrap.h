#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/bootstrap/IBootstrap.h"
#include "ecs/bootstrap/IDisposeSystem.h"
#include "ecs/systems/IFixedSystem.h"
#include "ecs/bootstrap/IGizmoSystem.h"
#include "ecs/bootstrap/IGuiSystem.h"
#include "ecs/bootstrap/ILateFixedSystem.h"
#include "ecs/bootstrap/ILateSystem.h"
#include "ecs/bootstrap/IResetable.h"
#include "ecs/bootstrap/IStartable.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/Feature.h"
#include "platform/ecs/IContext.h"
#include "platform/ecs/ISystem.h"

namespace tindrel {

// Drives the systems and contexts bound in its own container (never a parent's)
// from that container's hooks: initialize once, execute every tick, late systems
// and clean-up every late tick.
class MainBootstrap final : public IBootstrap,
                            public di::ITickable,
                            public di::ILateTickable,
                            public di::IFixedTickable,
                            public di::ILateFixedTickable,
                            public di::IGuiRenderable {
public:
    using Deps = di::Inject<di::Arg<std::string>, di::AllLocal<ecs::IContext>, di::AllLocal<ecs::ISystem>,
                            di::AllLocal<IStartable>, di::AllLocal<IResetable>>;
    using Interfaces = di::Types<IBootstrap, di::ITickable, di::ILateTickable, di::IFixedTickable,
                                 di::ILateFixedTickable, di::IGuiRenderable>;

    MainBootstrap(std::string name, std::vector<std::shared_ptr<ecs::IContext>> contexts,
                  std::vector<std::shared_ptr<ecs::ISystem>> systems, std::vector<std::shared_ptr<IStartable>> startables,
                  std::vector<std::shared_ptr<IResetable>> resetables);

    // Refused when already initialized.
    void Initialize() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    void LateFixed() override;
    void GuiRender() override;
    // No container hook calls this; it is here so the phase exists.
    void GizmoRender();

    void Pause(bool isPaused) override { _isPaused = isPaused; }
    bool IsPaused() const { return _isPaused; }
    bool IsInitialized() const { return _isInitialized; }

    // Empties the contexts and initializes again. Errors of a step propagate, but the
    // bootstrap is left unpaused and its reactive systems listening.
    void Reset() override;
    void Dispose() override;

    const ecs::Feature& feature() const { return _feature; }

private:
    std::vector<std::shared_ptr<ecs::IContext>> _contexts;
    ecs::Feature _feature;
    std::vector<std::shared_ptr<IStartable>> _startables;
    std::vector<std::shared_ptr<IResetable>> _resetables;
    std::vector<ILateSystem*> _late;
    std::vector<IFixedSystem*> _fixed;
    std::vector<ILateFixedSystem*> _lateFixed;
    std::vector<IGuiSystem*> _gui;
    std::vector<IGizmoSystem*> _gizmo;
    std::vector<IDisposeSystem*> _disposables;
    bool _isInitialized = false;
    bool _isPaused = false;
};

}  // namespace tindrel
