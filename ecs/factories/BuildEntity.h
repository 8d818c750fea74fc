#pragma once

#include "platform/ecs/Context.h"

namespace tindrel {

// Creates an entity and fills it; when filling fails (an entity index refusing a
// duplicate key), the half-made entity is destroyed before the error goes on, so no
// stray entity is left in the context.
template <class TEntity, class Fill>
TEntity* BuildEntity(ecs::Context<TEntity>& context, Fill&& fill) {
    TEntity* entity = context.CreateEntity();
    try {
        fill(*entity);
    } catch (...) {
        if (entity->isEnabled()) entity->Destroy();
        throw;
    }
    return entity;
}

}  // namespace tindrel
