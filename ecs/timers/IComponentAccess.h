#pragma once

#include <memory>

#include "platform/ecs/Matcher.h"

namespace tindrel {

// Typed access to one component of one entity class, so the timer bases work on any
// context that holds the timer components.
template <class TEntity, class TComponent>
class IComponentAccess {
public:
    virtual ~IComponentAccess() = default;

    // The all-of matcher of the component in its context.
    virtual const ecs::Matcher& Matcher() const = 0;
    virtual bool HasComponent(const TEntity& entity) const = 0;
    // An instance for the component's slot, from the slot's pool or new; not added.
    virtual std::shared_ptr<TComponent> Create(TEntity& entity) const = 0;
    // The instance the entity holds, or null.
    virtual std::shared_ptr<TComponent> Get(const TEntity& entity) const = 0;
    virtual void Remove(TEntity& entity) const = 0;
    // Replaces (or adds) the component with the given instance; the very instance
    // already held counts as a replacement.
    virtual void Replace(TEntity& entity, std::shared_ptr<TComponent> component) const = 0;
};

}  // namespace tindrel
