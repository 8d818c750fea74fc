/*
 * Hands the injected steps to one sequence in the order they come, then runs that sequence on the
 * shared profile whenever recovery is asked for.
 */
#include "economy/recovery/ProgressRecoveryService.h"

#include <utility>

namespace tindrel {

ProgressRecoveryService::ProgressRecoveryService(std::vector<std::shared_ptr<IProgressRecoverySequence>> steps,
                                                 std::shared_ptr<PlayerProfile> profile)
    : _profile(std::move(profile)) {
    for (auto& step : steps) _sequence.Add(std::move(step));
}

void ProgressRecoveryService::RecoveryProgress() { _sequence.Invoke(*_profile); }

}  // namespace tindrel
