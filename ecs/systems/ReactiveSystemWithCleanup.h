#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A reactive system whose work is to destroy what it collected; subclasses give
// the trigger and the filter. Nothing installs one.
template <class TEntity>
class ReactiveSystemWithCleanup : public ecs::ReactiveSystem<TEntity> {
protected:
    explicit ReactiveSystemWithCleanup(ecs::Context<TEntity>& context) : ecs::ReactiveSystem<TEntity>(context) {}
    explicit ReactiveSystemWithCleanup(std::unique_ptr<ecs::Collector<TEntity>> collector)
        : ecs::ReactiveSystem<TEntity>(std::move(collector)) {}

    void Execute(const std::vector<TEntity*>& entities) override {
        for (TEntity* entity : entities) {
            if (entity->isEnabled()) entity->Destroy();
        }
    }
};

}  // namespace tindrel
