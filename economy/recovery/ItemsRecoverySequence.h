#pragma once

#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "economy/recovery/IProgressRecoverySequence.h"
#include "platform/di/Inject.h"

namespace tindrel {

// One currency entity per saved balance, in the profile's order.
class ItemsRecoverySequence final : public IProgressRecoverySequence {
public:
    using Deps = di::Inject<Contexts>;

    explicit ItemsRecoverySequence(std::shared_ptr<Contexts> contexts);

    void Invoke(const PlayerProfile& profile) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
