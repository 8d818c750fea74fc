#pragma once

#include <utility>

#include "platform/ecs/Entity.h"

namespace tindrel::ecs {

// The listener operations of generated entities. TComponent is a listener component:
// one field `value`, a ListenerList<TListener>. One list object per entity and event
// is changed in place; replacing the component with itself announces the change.

template <class TComponent, class TListener>
void AddListener(Entity& entity, int index, TListener* listener) {
    if (auto* held = entity.GetComponent<TComponent>(index)) {
        held->value.Add(listener);
        entity.ReplaceComponent(index, entity.GetSharedComponent(index));
        return;
    }
    auto component = entity.CreateComponent<TComponent>(index);
    component->value.Clear();  // a pooled instance may still name an earlier entity's listeners
    component->value.Add(listener);
    entity.AddComponent(index, std::move(component));
}

// Removing a listener the entity does not hold (or from an entity without the
// listener component, e.g. one already destroyed) changes nothing and announces nothing.
template <class TComponent, class TListener>
void RemoveListener(Entity& entity, int index, TListener* listener, bool removeComponentWhenEmpty = true) {
    if (!entity.isEnabled()) return;
    auto* held = entity.GetComponent<TComponent>(index);
    if (held == nullptr || !held->value.Remove(listener)) return;
    if (removeComponentWhenEmpty && held->value.Empty()) {
        entity.RemoveComponent(index);
    } else {
        entity.ReplaceComponent(index, entity.GetSharedComponent(index));
    }
}

}  // namespace tindrel::ecs
