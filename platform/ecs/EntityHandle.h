#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/ecs/Entity.h"

namespace tindrel::ecs {

// A reference to an entity that is kept across frames: it reads as empty once the
// entity is destroyed, once its object is reused for another entity (a reset
// included), and once its context is gone.
template <class TEntity = Entity>
class EntityHandle {
    static_assert(std::is_base_of_v<Entity, TEntity>, "a handle refers to an entity");

public:
    EntityHandle() = default;
    explicit EntityHandle(TEntity* entity) {
        if (entity != nullptr && entity->isEnabled()) {
            _entity = static_cast<Entity*>(entity)->weak_from_this();
            _generation = entity->generation();
        }
    }

    // The entity, or null when it is gone.
    TEntity* Get() const {
        std::shared_ptr<Entity> entity = _entity.lock();
        if (!entity || !entity->isEnabled() || entity->generation() != _generation) return nullptr;
        return static_cast<TEntity*>(entity.get());
    }

    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    void Reset() {
        _entity.reset();
        _generation = 0;
    }

    // Two handles are equal when they were made from the same life of the same entity.
    bool operator==(const EntityHandle& other) const {
        return _generation == other._generation && !_entity.owner_before(other._entity) &&
               !other._entity.owner_before(_entity);
    }

private:
    std::weak_ptr<Entity> _entity;
    std::uint64_t _generation = 0;
};

}  // namespace tindrel::ecs
