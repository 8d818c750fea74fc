/*
 * Holds the load until the available memberships have been answered. The handler takes nothing
 * from the signal and only finishes the step, so no result is kept here.
 */
#include "startup/loading/LoadingMembershipAmountProcess.h"

#include "foundation/signals/SignalAvailableMembership.h"

namespace tindrel {

LoadingMembershipAmountProcess::LoadingMembershipAmountProcess(std::shared_ptr<di::SignalBus> signalBus,
                                                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                                                               std::shared_ptr<rx::Scheduler> scheduler)
    : BackendRequestProcess(std::move(signalBus), std::move(scheduler), "Loading.Process.LoadingMembershipAmount",
                            0.7f),
      _valtorApiManager(std::move(valtorApiManager)) {}

void LoadingMembershipAmountProcess::Send() {
    // A milestone like the others: the bar's mean stays a share of the load.
    Listen<SignalAvailableMembership>([this] { Finish(0.8f); });
    // Set up before the call, like the listener above, so that a failure reported at once is not
    // missed.
    ListenForFailure(RequestType::GetAvailableMemberships);
    _valtorApiManager->GetAvailableMemberships();
}

}  // namespace tindrel
