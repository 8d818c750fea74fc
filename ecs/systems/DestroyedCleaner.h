#pragma once

#include <vector>

#include "platform/ecs/Context.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ICleanupSystem.h"
#include "platform/ecs/Matcher.h"

namespace tindrel {

// Destroys, in the clean-up step, every entity of its context that a rule flagged
// during the frame: flagged entities stay visible to every system of that frame
// and are gone before the next one.
template <class TContext, class TEntity>
class DestroyedCleaner final : public ecs::ICleanupSystem {
public:
    DestroyedCleaner(TContext& context, const ecs::Matcher& matcher) : _group(&context.GetGroup(matcher)) {}

    void Cleanup() override {
        // Destroying leaves the group, so the walk goes over a copy.
        _group->GetEntities(_list);
        for (TEntity* entity : _list) {
            // A destroy handler may already have destroyed a later entity of the list.
            if (entity->isEnabled()) entity->Destroy();
        }
        _list.clear();
    }

private:
    ecs::Group<TEntity>* _group;
    std::vector<TEntity*> _list;
};

}  // namespace tindrel
