/*
 * Puts the profile recovery steps behind one call, so a caller needs neither to know the steps nor
 * to pass the profile.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/recovery/IProgressRecoveryService.h"
#include "economy/recovery/IProgressRecoverySequence.h"
#include "foundation/conditions/Sequence.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The recovery steps bound for the profile, run in binding order.
class ProgressRecoveryService final : public IProgressRecoveryService {
public:
    using Deps = di::Inject<di::All<IProgressRecoverySequence>, PlayerProfile>;

    ProgressRecoveryService(std::vector<std::shared_ptr<IProgressRecoverySequence>> steps,
                            std::shared_ptr<PlayerProfile> profile);

    void RecoveryProgress() override;

private:
    Sequence<PlayerProfile> _sequence;
    // Dereferenced on each RecoveryProgress call, so it must not be null.
    std::shared_ptr<PlayerProfile> _profile;
};

}  // namespace tindrel
