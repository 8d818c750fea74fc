/*
 * Sends a membership purchase to the sign-in window, the web page or the store, testing in that
 * order and stopping at the first that applies.
 */
#include "ui/shop/inapp/MembershipPurchase.h"

#include "backend/membership/StatusManager.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/shop/inapp/StatusTypeName.h"

namespace tindrel {

// Only references are kept, so all six objects must outlive this one.
MembershipPurchase::MembershipPurchase(di::SignalBus& signalBus, IDataService& dataService,
                                       StatusManager& statusManager, IPaymentService& paymentService,
                                       engine::IUrlOpener& urlOpener, const UrlSettings& urlSettings)
    : _signalBus(signalBus),
      _dataService(dataService),
      _statusManager(statusManager),
      _paymentService(paymentService),
      _urlOpener(urlOpener),
      _urlSettings(urlSettings) {}

void MembershipPurchase::Buy(const std::string& productId, bool subscriptionPurchaseAvailable,
                             const std::string& signInWindow, const char* logTag) {
    // Only the key's presence counts; its stored value is not read.
    if (!_dataService.Has(StoredKeys::Siteauthorize)) {
        _signalBus.Fire(SignalWindowOpen(signInWindow));
        return;
    }
    const StatusType type = _statusManager.CurrentStatus().Type;
    core::Log::Info(logTag, "Current status type = " + StatusTypeName(type));
    // Both conditions must hold to reach the store: Gold with permission goes to the page, and so
    // does Standart without it.
    if (type != StatusType::Standart || !subscriptionPurchaseAvailable) {
        _urlOpener.OpenURL(_urlSettings.StatusMembership);
        return;
    }
    // An empty product id ends the call with no purchase and no window.
    if (!productId.empty()) _paymentService.BuyProduct(productId);
}

}  // namespace tindrel
