/*
 * Fetches the offers and active bonuses and writes them into the remote profile. The signal
 * carries an error code beside the reply, so one handler chooses between Fail and Finish.
 */
#include "startup/loading/LoadingOffersAndActiveBonusesProcess.h"

#include "foundation/signals/SignalOffersAndBonuses.h"
#include "platform/core/Log.h"

namespace tindrel {

LoadingOffersAndActiveBonusesProcess::LoadingOffersAndActiveBonusesProcess(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<RemoteProfile> remoteProfile,
    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<rx::Scheduler> scheduler)
    : BackendRequestProcess(std::move(signalBus), std::move(scheduler), "Loading.Process.StartGame", 0.9f),
      _remoteProfile(std::move(remoteProfile)),
      _valtorApiManager(std::move(valtorApiManager)) {}

void LoadingOffersAndActiveBonusesProcess::Send() {
    Listen<SignalOffersAndBonuses>([this](const SignalOffersAndBonuses& signal) {
        if (!signal.ErrorCode.IsSuccess()) {
            core::Log::WriteLine(core::LogLevel::Error,
                                 "[OfferService] OnOffersAndBonuses error: " + std::to_string(signal.ErrorCode.ErrorCode()));
            // Leaves before the profile is touched, so an error reply overwrites neither list.
            Fail(DescribeCode(signal.ErrorCode));
            return;
        }
        // Data can still be null here and is dereferenced below. When it exists it is kept, and
        // just two of its fields are replaced.
        if (!_remoteProfile->Data()) _remoteProfile->Initialize();
        _remoteProfile->Data()->ActiveBonuses = signal.Reply.Bonuses;
        _remoteProfile->Data()->AvailableOffers = signal.Reply.Offers;
        // Hands back the step's current progress rather than a new figure; LoadingProcessor counts
        // a completed step as full whatever it reports.
        Finish(Progress());
    });
    _valtorApiManager->GetOffersAndBonuses();
}

}  // namespace tindrel
