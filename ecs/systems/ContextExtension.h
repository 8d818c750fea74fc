#pragma once

#include <memory>

#include "ecs/systems/DestroyedCleaner.h"
#include "platform/di/Container.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/Matcher.h"

namespace tindrel {

class ContextExtension {
public:
    // Binds, created eagerly, the clean-up of TContext over matcher (the context's
    // Destroyed matcher). The context must already be bound in that container.
    template <class TContext, class TEntity>
    static void BindDestroyedCleanup(di::Container& container, const ecs::Matcher& matcher) {
        using Cleaner = DestroyedCleaner<TContext, TEntity>;
        container.Bind<ecs::ISystem, Cleaner>()
            .FromMethod([matcher](di::Container& owner) {
                return std::make_shared<Cleaner>(*owner.Resolve<TContext>(), matcher);
            })
            .NonLazy();
    }
};

}  // namespace tindrel
