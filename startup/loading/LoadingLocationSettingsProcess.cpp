/*
 * Requests the adventure map stats and hands the level and available chests from the reply to the
 * location holder. Send sets up both listeners before the call, so that an answer delivered at
 * once still finds them.
 */
#include "startup/loading/LoadingLocationSettingsProcess.h"

#include "foundation/signals/SignalAdventureMapStatsResponse.h"

namespace tindrel {

LoadingLocationSettingsProcess::LoadingLocationSettingsProcess(std::shared_ptr<di::SignalBus> signalBus,
                                                               std::shared_ptr<LocationStatsHolder> locationHolder,
                                                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                                                               std::shared_ptr<rx::Scheduler> scheduler)
    : BackendRequestProcess(std::move(signalBus), std::move(scheduler), "Loading.Process.LoadingLocationSettings",
                            0.31f),
      _locationHolder(std::move(locationHolder)),
      _valtorApiManager(std::move(valtorApiManager)) {}

void LoadingLocationSettingsProcess::Send() {
    Listen<SignalAdventureMapStatsResponse>([this](const SignalAdventureMapStatsResponse& signal) {
        // Filled before Finish, so the steps that start after this one find the new values.
        _locationHolder->Set(signal.Reply.Level, signal.Reply.AvailableChests);
        Finish(0.4f);
    });
    // The type has to match the call below, since failures are picked out by it.
    ListenForFailure(RequestType::GetAdventureMapStats);
    _valtorApiManager->GetAdventureMapStats();
}

}  // namespace tindrel
