/*
 * Registers itself on one parameter entity for both its add and multiplier events and forwards
 * either as the same change, until Dispose or destruction takes it off again.
 */
#include "economy/parameters/ParameterEntityChangeListener.h"

namespace tindrel {

ParameterEntityChangeListener::ParameterEntityChangeListener(ParameterEntity& entity) : _entity(&entity) {
    entity.AddAddListener(static_cast<IAddListener*>(this));
    entity.AddMultiplierListener(static_cast<IMultiplierListener*>(this));
}

// A listener must never stay registered after it is gone: the next event would
// call into freed memory.
ParameterEntityChangeListener::~ParameterEntityChangeListener() { Dispose(); }

void ParameterEntityChangeListener::OnAdd(ParameterEntity& entity, const BigDecimal&) { _onChange.Execute(&entity); }

void ParameterEntityChangeListener::OnMultiplier(ParameterEntity& entity, const BigDecimal&) {
    _onChange.Execute(&entity);
}

void ParameterEntityChangeListener::Dispose() {
    // The handle yields null for an entity that is gone, and each listener part is checked before
    // removal.
    if (ParameterEntity* entity = _entity.Get()) {
        if (entity->hasAddListener()) entity->RemoveAddListener(static_cast<IAddListener*>(this), true);
        if (entity->hasMultiplierListener()) {
            entity->RemoveMultiplierListener(static_cast<IMultiplierListener*>(this), true);
        }
    }
    // With the handle empty, a second Dispose, such as the destructor's after an explicit one,
    // does nothing.
    _entity.Reset();
}

}  // namespace tindrel
