/*
 * Ties the typed component interface to an entity's indexed slots at compile time. It holds no
 * data: Index picks the slot, TComponent the type and MatcherOf the matcher, and the three must
 * describe the same component.
 */
#pragma once

#include <memory>
#include <utility>

#include "ecs/timers/IComponentAccess.h"
#include "platform/ecs/Matcher.h"

namespace tindrel {

// IComponentAccess over a component index and the context's cached matcher of it.
template <class TEntity, class TComponent, int Index, const ecs::Matcher& (*MatcherOf)()>
class ComponentAccess : public IComponentAccess<TEntity, TComponent> {
public:
    const ecs::Matcher& Matcher() const override { return MatcherOf(); }
    bool HasComponent(const TEntity& entity) const override { return entity.HasComponent(Index); }
    std::shared_ptr<TComponent> Create(TEntity& entity) const override {
        return entity.template CreateComponent<TComponent>(Index);
    }
    std::shared_ptr<TComponent> Get(const TEntity& entity) const override {
        // The static cast makes no run-time check, so TComponent must be the type stored at Index;
        // a null pointer stays null.
        return std::static_pointer_cast<TComponent>(entity.GetSharedComponent(Index));
    }
    void Remove(TEntity& entity) const override { entity.RemoveComponent(Index); }
    void Replace(TEntity& entity, std::shared_ptr<TComponent> component) const override {
        entity.ReplaceComponent(Index, std::move(component));
    }
};

}  // namespace tindrel
