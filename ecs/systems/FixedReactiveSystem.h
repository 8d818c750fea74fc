#pragma once

#include <memory>

#include "ecs/systems/IFixedSystem.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A reactive system that does its work in the bootstrap's fixed tick instead of the
// execute step. Nothing installs one. Collecting, filtering and holding are the
// framework's reactive system's own; only the moment of the run differs.
template <class TEntity>
class FixedReactiveSystem : public ecs::ReactiveSystem<TEntity>, public IFixedSystem {
public:
    // The execute step does nothing: the work runs in Fixed.
    void Execute() override {}
    void Fixed() override { this->RunCollected(); }

protected:
    using ecs::ReactiveSystem<TEntity>::ReactiveSystem;
    using ecs::ReactiveSystem<TEntity>::Execute;
};

}  // namespace tindrel
