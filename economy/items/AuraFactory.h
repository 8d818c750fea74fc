#pragma once

#include <memory>

#include "economy/items/IAuraFactory.h"
#include "foundation/content/economy/IAuraDatabase.h"
#include "platform/di/Inject.h"

namespace tindrel {

// A new aura of the kind per call, with its row of the auras table as model.
class AuraFactory final : public IAuraFactory {
public:
    using Deps = di::Inject<IAuraDatabase>;

    explicit AuraFactory(std::shared_ptr<IAuraDatabase> database);

    std::unique_ptr<Aura> Create(AuraType type) override;
    std::unique_ptr<Aura> Create(const Aura::State& state) override;

private:
    std::shared_ptr<IAuraDatabase> _database;
};

}  // namespace tindrel
