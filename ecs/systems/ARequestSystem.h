#pragma once

#include <memory>

#include "ecs/generated/Common/IDestroyedEntity.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/GroupEvent.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Base of the systems that handle one kind of request (Action context) or command
// (Command context): it collects entities that gain the request component and takes
// only those still holding it and not flagged Destroyed, so a request a guard
// rejected, or a command an earlier handler closed, is skipped by every later one.
// A guard that rejects, the acting system, and the last handler of a command flag
// the entity Destroyed; the clean-up of the project bootstrap removes it.
template <class TEntity>
class ARequestSystem : public ecs::ReactiveSystem<TEntity> {
protected:
    ARequestSystem(ecs::Context<TEntity>& context, const ecs::Matcher& request)
        : ecs::ReactiveSystem<TEntity>(context), _request(request) {}

    std::unique_ptr<ecs::Collector<TEntity>> GetTrigger(ecs::Context<TEntity>& context) override {
        return context.CreateCollector(_request, ecs::GroupEvent::Added);
    }

    bool Filter(TEntity& entity) override {
        return _request.Matches(entity) && !static_cast<const IDestroyedEntity&>(entity).isDestroyed();
    }

private:
    ecs::Matcher _request;
};

}  // namespace tindrel
