/*
 * Turns the referral screen's clicks into window signals and tracks whether the player has signed
 * in. Initialize subscribes to the buttons and to SignalAuthorize, seeds the flag from stored data
 * and adds the player's task row; after that the handlers run on demand, and OnInviteClick chooses
 * its window by the flag.
 */
#include "ui/shop/career/ReferralsController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "ReferralsController";

}  // namespace

ReferralsController::ReferralsController(std::shared_ptr<ReferralsView> view, std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<IValtorApiManager> valtorApiManager,
                                         std::shared_ptr<IDataService> dataService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _dataService(std::move(dataService)) {}

void ReferralsController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->TransactionList, [this] {
        _signalBus->Fire(SignalWindowOpen("TransactionsListWindow"));
        // Called on each press; TransactionListController rebuilds both of its lists when a
        // SignalReferralsList arrives.
        _valtorApiManager->GetReferralsList();
    });
    _disposable += SubscribeClick(View->InviteButton, [this] { OnInviteClick(); });
    _disposable += SubscribeTotal<SignalAuthorize>(*_signalBus, Tag,
                                                   [this](const SignalAuthorize& signal) { OnAuthorized(signal); });
    // Only the presence of the key counts here; its stored value is not read.
    _isAuthorize = _dataService->Has(StoredKeys::Siteauthorize);
    CreatedReferralTask();
}

void ReferralsController::CreatedReferralTask() {
    try {
        // If AddItem throws, _myTask stays null and the error is logged, so the buttons already
        // wired keep working without the row.
        _myTask = View->Tasks.AddItem();
        _myTask->RewardClaimed(false);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The player's task row could not be made: ") + error.what());
    }
}

// A sign-in only ever adds: the scene never signs the player out.
void ReferralsController::OnAuthorized(const SignalAuthorize& signal) {
    if (signal.ErrorCode.IsSuccess()) _isAuthorize = true;
}

void ReferralsController::OnInviteClick() {
    // The flag is read at the press, so a sign-in during the scene changes where the next press
    // leads.
    _signalBus->Fire(SignalWindowOpen(_isAuthorize ? "ShareInSocialNetworksWindow" : "AuthorizationWindow"));
}

}  // namespace tindrel
