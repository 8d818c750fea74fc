/*
 * Ties the board's offer button to the current offer: adding one subscribes to the tap and then
 * shows the button, and removing it undoes both in the same order.
 */
#include "ui/gameplay/board/OfferHangarHandler.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/signals/SignalShowOffer.h"
#include "platform/core/Log.h"
#include "ui/framework/board/HangarsView.h"

namespace tindrel {

OfferHangarHandler::OfferHangarHandler(std::shared_ptr<HangarsView> view, std::shared_ptr<IPopUpQueueService> popUpQueue)
    : _view(std::move(view)), _popUpQueue(std::move(popUpQueue)) {}

void OfferHangarHandler::AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    // The offer and its countdown are captured by value, because the tap comes after this call has
    // returned and the offer reference may be gone by then.
    _buttonSubscription = _view->ListenOfferButton([this, offer, timeLeft] {
        try {
            _popUpQueue->AddPopUp("OfferWindow", DeferredSignal::Of(SignalShowOffer(offer, timeLeft)));
        } catch (const std::exception& error) {
            core::Log::Error("OfferHangarHandler", std::string("The offer window could not be queued: ") + error.what());
        }
    });
    _view->SetActiveButton(true);
}

void OfferHangarHandler::RemoveOfferItem(const OfferSettingsVo&) {
    // The subscription ends before the button is hidden.
    _buttonSubscription.Dispose();
    _view->SetActiveButton(false);
}

}  // namespace tindrel
