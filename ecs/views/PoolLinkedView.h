#pragma once

#include <memory>
#include <utility>

#include "ecs/views/LinkableViewOf.h"

namespace tindrel {

// A pooled view that only holds its entity; handing it back to the pool unlinks it.
template <class TEntity>
class PoolLinkedView : public LinkableViewOf<TEntity> {
public:
    PoolLinkedView(std::shared_ptr<engine::ISceneObject> sceneObject, std::shared_ptr<engine::IApplication> application)
        : LinkableViewOf<TEntity>(std::move(sceneObject), std::move(application)) {}

    void Despawn() { this->Unlink(); }

protected:
    void Listen(TEntity& /*entity*/) override {}
    void Unlisten(TEntity& /*entity*/) override {}
    void InternalClear() override {}
};

}  // namespace tindrel
