#include "platform/sdk/billing/WebStoreCheckout.h"

#include <exception>
#include <utility>

#include "platform/json/Json.h"
#include "platform/json/JsonText.h"

namespace tindrel::sdk {

namespace {

CheckoutResult Refused(std::string error) {
    CheckoutResult result;
    result.Error = std::move(error);
    return result;
}

}  // namespace

WebStoreCheckout::WebStoreCheckout(web::IWebRequestService& web, std::string url) : _web(web), _url(std::move(url)) {}

void WebStoreCheckout::Checkout(const CheckoutRequest& request, std::function<void(const CheckoutResult&)> completion) {
    json::Json body = json::Json::object();
    body["Token"] = request.AccountToken;
    body["ProductId"] = request.ProductId;
    body["TransactionId"] = request.TransactionId;
    _web.Send(web::WebRequest::Put(_url, json::Dump(body)),
              [completion = std::move(completion)](const web::WebResult& result) { completion(ReadReply(result)); });
}

CheckoutResult WebStoreCheckout::ReadReply(const web::WebResult& result) {
    if (result.IsNetworkError) return Refused("no connection");
    if (result.IsHttpError) return Refused("HTTP " + std::to_string(result.StatusCode));
    json::Json reply;
    try {
        reply = json::Parse(result.Body);
    } catch (const std::exception&) {
        return Refused("the reply is not JSON");
    }
    if (!reply.is_object()) return Refused("the reply is not an object");
    auto status = reply.find("Status");
    if (status == reply.end() || !status->is_number_integer()) return Refused("the reply has no status");
    if (status->get<long long>() != 0) return Refused("status " + std::to_string(status->get<long long>()));
    auto id = reply.find("PurchaseId");
    if (id == reply.end() || !id->is_string()) return Refused("the reply has no purchase id");
    const auto& text = id->get_ref<const std::string&>();
    if (text.empty() || text.size() > MaxPurchaseIdLength) return Refused("the purchase id is not valid");
    CheckoutResult accepted;
    accepted.Accepted = true;
    accepted.PurchaseId = text;
    return accepted;
}

}  // namespace tindrel::sdk
