#pragma once

#include <functional>
#include <string>

#include "platform/sdk/billing/IStoreCheckout.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel::sdk {

// Settles store transactions at the backend: a PUT of
// {"Token", "ProductId", "TransactionId"} to its "store/purchase" endpoint,
// answered {"Status", "PurchaseId"}. Only a reply with status 0 and a purchase
// id accepts the transaction; anything else (no connection, an HTTP error, a
// body that is not such a reply) refuses it, so nothing is taken as bought
// that the backend did not credit.
class WebStoreCheckout final : public IStoreCheckout {
public:
    // `url` is the endpoint's full address with its query values already
    // encoded; it carries the application key and is never logged.
    WebStoreCheckout(web::IWebRequestService& web, std::string url);

    void Checkout(const CheckoutRequest& request, std::function<void(const CheckoutResult&)> completion) override;

    // The result a reply body stands for.
    static CheckoutResult ReadReply(const web::WebResult& result);

private:
    web::IWebRequestService& _web;
    std::string _url;
};

// The longest purchase id taken from a reply.
inline constexpr std::size_t MaxPurchaseIdLength = 128;

}  // namespace tindrel::sdk
