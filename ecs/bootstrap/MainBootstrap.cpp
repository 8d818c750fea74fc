/*
 * Sorts the systems by the phases they implement and runs each phase from its hook. The feature
 * holds all systems and does the initialize, execute and clean-up work, while the phase lists
 * point at the same objects for the remaining hooks. One pause flag gates every frame hook. Reset
 * empties the contexts and goes through Initialize again, whereas Dispose empties them without
 * starting anew.
 */
#include "ecs/bootstrap/MainBootstrap.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {

// The phase interfaces derive virtually from ecs::ISystem, and a static_cast cannot go down from a
// virtual base. A system with several phases lands in several lists.
template <class TPhase>
void AddIfPhase(ecs::ISystem& system, std::vector<TPhase*>& list) {
    if (auto* phase = dynamic_cast<TPhase*>(&system)) list.push_back(phase);
}

}  // namespace

MainBootstrap::MainBootstrap(std::string name, std::vector<std::shared_ptr<ecs::IContext>> contexts,
                             std::vector<std::shared_ptr<ecs::ISystem>> systems,
                             std::vector<std::shared_ptr<IStartable>> startables,
                             std::vector<std::shared_ptr<IResetable>> resetables)
    : _contexts(std::move(contexts)),
      _feature("Bootstrap [" + name + "]"),
      _startables(std::move(startables)),
      _resetables(std::move(resetables)) {
    for (std::shared_ptr<ecs::ISystem>& system : systems) {
        if (!system) throw core::ArgumentNullException("systems");
        // Taken before the move, which leaves the shared pointer empty. The raw pointers in the
        // phase lists rely on the feature keeping the system alive.
        ecs::ISystem& held = *system;
        _feature.Add(std::move(system));
        AddIfPhase(held, _late);
        AddIfPhase(held, _fixed);
        AddIfPhase(held, _lateFixed);
        AddIfPhase(held, _gui);
        AddIfPhase(held, _gizmo);
        AddIfPhase(held, _disposables);
    }
}

void MainBootstrap::Initialize() {
    if (_isInitialized) throw core::InvalidOperationException("[MainBootstrap] Bootstrap already is initialized");
    for (const auto& startable : _startables) startable->Start();
    _feature.Initialize();
    // Set last, so if a Start or the feature throws, Initialize can be called again and runs every
    // Start anew.
    _isInitialized = true;
}

void MainBootstrap::Tick() {
    if (_isPaused) return;
    _feature.Execute();
}

void MainBootstrap::LateTick() {
    // A pause holds back the clean-up as well; it next runs in the first late tick after the
    // pause.
    if (_isPaused) return;
    for (ILateSystem* system : _late) system->Late();
    _feature.Cleanup();
}

void MainBootstrap::FixedTick() {
    if (_isPaused) return;
    for (IFixedSystem* system : _fixed) system->Fixed();
}

void MainBootstrap::LateFixed() {
    if (_isPaused) return;
    for (ILateFixedSystem* system : _lateFixed) system->LateFixed();
}

void MainBootstrap::GuiRender() {
    if (_isPaused) return;
    for (IGuiSystem* system : _gui) system->Gui();
}

void MainBootstrap::GizmoRender() {
    if (_isPaused) return;
    for (IGizmoSystem* system : _gizmo) system->Gizmo();
}

void MainBootstrap::Reset() {
    _isPaused = true;
    // A failing step must not leave the world frozen: whatever happens, the reactive
    // systems listen again and the frame hooks run again.
    struct Recover {
        MainBootstrap& self;
        bool reactivated = false;
        // Runs on success and on an exception. If a context's Reset throws, this unpauses and
        // reactivates, and the error travels on to the caller; if Initialize throws, the systems
        // are already active and only the pause is lifted. An error in here is logged, because one
        // leaving a destructor would end the program.
        ~Recover() {
            self._isPaused = false;
            if (reactivated) return;
            try {
                self._feature.ActivateReactiveSystems();
            } catch (const std::exception& error) {
                core::Log::Error("MainBootstrap", std::string("Reactivating the systems after a failed reset failed: ") +
                                                      error.what());
            }
        }
    } recover{*this};

    // Reactive systems stop listening and drop what they gathered before the contexts are emptied,
    // so they do not react to entities of the old run.
    _feature.DeactivateReactiveSystems();
    _feature.ClearReactiveSystems();
    for (IDisposeSystem* system : _disposables) system->Dispose();
    for (const auto& context : _contexts) context->Reset();
    for (const auto& resetable : _resetables) resetable->Reset();
    // Listening resumes before Initialize, so changes made by the start and initialize steps are
    // noticed.
    _feature.ActivateReactiveSystems();
    recover.reactivated = true;
    // Initialize throws while this flag is set.
    _isInitialized = false;
    Initialize();
}

void MainBootstrap::Dispose() {
    // The systems are disposed first, while the contexts still hold their entities.
    for (IDisposeSystem* system : _disposables) system->Dispose();
    _feature.DeactivateReactiveSystems();
    _feature.ClearReactiveSystems();
    for (const auto& context : _contexts) context->Reset();
}

}  // namespace tindrel
