#pragma once

#include <string>

namespace tindrel {

namespace di {
class SignalBus;
}
namespace engine {
class IUrlOpener;
}
class IDataService;
class IPaymentService;
class StatusManager;
struct UrlSettings;

// Who buys a membership in the game and who is sent elsewhere, the same from
// every screen that sells one: a player not signed in to the site is asked to
// sign in (each screen names its own sign-in window); a player holding a paid
// status, or one the backend does not allow to subscribe here, goes to the
// site's membership page; only a Standart player with the backend's permission
// buys the product at the store.
class MembershipPurchase {
public:
    MembershipPurchase(di::SignalBus& signalBus, IDataService& dataService, StatusManager& statusManager,
                       IPaymentService& paymentService, engine::IUrlOpener& urlOpener, const UrlSettings& urlSettings);

    void Buy(const std::string& productId, bool subscriptionPurchaseAvailable, const std::string& signInWindow,
             const char* logTag);

private:
    di::SignalBus& _signalBus;
    IDataService& _dataService;
    StatusManager& _statusManager;
    IPaymentService& _paymentService;
    engine::IUrlOpener& _urlOpener;
    const UrlSettings& _urlSettings;
};

}  // namespace tindrel
