/*
 * Decides once per start whether to queue the membership window, using a stored tick count before
 * which no new suggestion is due. Initialize asks for the server time, and the first
 * SignalTimeUpdated leads to Suggest.
 */
#include "backend/account/LoginSuggestManager.h"

#include <utility>

#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/TimeSpan.h"

namespace tindrel {

LoginSuggestManager::LoginSuggestManager(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<IDataService> dataService,
                                         std::shared_ptr<ITimeProvider> timeProvider,
                                         std::shared_ptr<ITutorialController> tutorialController,
                                         std::shared_ptr<IPopUpQueueService> popUpQueueService)
    : _signalBus(std::move(signalBus)),
      _dataService(std::move(dataService)),
      _timeProvider(std::move(timeProvider)),
      _tutorialController(std::move(tutorialController)),
      _popUpQueueService(std::move(popUpQueueService)) {}

void LoginSuggestManager::Initialize() {
    _subscription = _signalBus->Subscribe<SignalTimeUpdated>([this]() {
        // Later clock updates must not run the decision again in this session.
        _subscription.Dispose();
        Suggest();
    });
    _signalBus->Fire(SignalSyncTime());
}

void LoginSuggestManager::Suggest() {
    const int64_t stored = _dataService->GetLong(OfferKey, 0);
    const int64_t now = DateTimeHelper::ToTicks(_timeProvider->NetworkTimeMM().Value());
    if (!(stored < now)) return;
    // Returning before the write leaves the day unused, so a start later that day can still
    // suggest.
    if (!_tutorialController->IsTutorialComplete()) return;
    // Rounds up to the next midnight: at 10.4 days the stored value is 11 days, so a start at 10.9
    // days stops at the comparison above.
    const int64_t nextDay = (now / core::TicksPerDay + 1) * core::TicksPerDay;
    _dataService->SetLong(OfferKey, nextDay);
    if (_dataService->Has(SiteAuthorizeKey)) return;
    _popUpQueueService->AddPopUp(MemberShipWindow);
}

}  // namespace tindrel
