#include "monetisation/payments/PaymentInstaller.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "webapi/api/ValtorApi.h"
#include "monetisation/payments/ConsumableResolver.h"
#include "monetisation/payments/NonConsumableResolver.h"
#include "monetisation/payments/PaymentAndroid.h"
#include "monetisation/payments/PaymentService.h"
#include "monetisation/payments/SubscriptionResolver.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/billing/BillingStore.h"
#include "platform/sdk/billing/WebStoreCheckout.h"
#include "platform/web/IWebRequestService.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel {

namespace {

// The store's listing of the catalogue: each product at its pack's price, in
// US dollars; a product without a pack at the store's smallest price.
std::vector<sdk::BillingListing> ListingsOf(const IInAppDatabase& inApps) {
    std::vector<sdk::BillingListing> listings;
    const auto items = inApps.GetItems();
    for (const InAppProduct& product : inApps.Get()) {
        double price = 0.99;
        for (const InAppItem& item : items) {
            if (item.ProductId == product.ProductId && item.Price > 0) {
                // The table's price is a float; the store's is in whole cents.
                price = std::round(static_cast<double>(item.Price) * 100.0) / 100.0;
                break;
            }
        }
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", price);
        listings.push_back({product.ProductId, text, product.ProductKey, product.ProductKey, "USD", price});
    }
    return listings;
}

// The backend's store endpoint. The key is a query value, as on every backend
// request; the address is never logged. Without a backend address for this
// build the address is empty, so the transport refuses every payment.
std::string CheckoutUrl(const WebApiSettings& settings) {
    try {
        return settings.GetDomain() + "store/purchase?key=" + core::PercentEncode(settings.Key) +
               "&appId=" + core::PercentEncode(std::to_string(settings.AppId));
    } catch (const std::exception& error) {
        core::Log::Warning("PaymentInstaller", std::string("Payments are refused: ") + error.what());
        return {};
    }
}

}  // namespace

void PaymentInstaller::InstallBindings(di::Container& container) {
    container.Bind<IPaymentResolver>().To<ConsumableResolver>().AsSingle();
    container.Bind<IPaymentResolver>().To<NonConsumableResolver>().AsSingle();
    container.Bind<IPaymentResolver>().To<SubscriptionResolver>().AsSingle();
    container.Bind<sdk::BillingStore>()
        .FromMethod([](di::Container& owner) {
            auto checkout = std::make_shared<sdk::WebStoreCheckout>(*owner.Resolve<web::IWebRequestService>(),
                                                                    CheckoutUrl(*owner.Resolve<WebApiSettings>()));
            auto store = std::make_shared<sdk::BillingStore>(std::move(checkout), *owner.Resolve<rx::Scheduler>(),
                                                             sdk::BillingStoreSettings::FromEnvironment());
            store->SetListings(ListingsOf(*owner.Resolve<IInAppDatabase>()));
            return store;
        })
        .AsSingle();
    container.Bind<IPayment>().To<PaymentAndroid>().AsSingle();
    container.Bind<IPaymentService, PaymentService>().To<PaymentService>().AsSingle().NonLazy();
}

}  // namespace tindrel
