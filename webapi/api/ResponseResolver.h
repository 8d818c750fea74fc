#pragma once

#include <functional>
#include <memory>
#include <string>

#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/catalogue/RequestRow.h"
#include "webapi/state/IAuthorazationService.h"
#include "webapi/state/IWebUnprocessedRequest.h"
#include "webapi/transport/ErrorHandler.h"
#include "webapi/transport/SecretMask.h"
#include "webapi/transport/WebRequestApi.h"
#include "platform/web/WebResult.h"

namespace tindrel {

// What every resolver of one client shares; kept alive by requests in flight,
// so they complete against the objects they were sent with.
struct ResolverServices {
    std::shared_ptr<WebRequestApi> Transport;
    std::shared_ptr<IWebCallbacks> Callbacks;
    std::shared_ptr<IAuthorazationService> Authorization;
    std::shared_ptr<IWebUnprocessedRequest> Queue;
    ErrorHandler Errors;
    ClientSecrets Secrets;
};

// One request, from its send to its callback: the row of the catalogue gives the
// send form, the reply record and the callback. Used once, then dropped.
class ResponseResolver : public std::enable_shared_from_this<ResponseResolver> {
public:
    ResponseResolver(const RequestRow& row, std::string urlTemplate, std::shared_ptr<const ResolverServices> services);

    SendType GetSendType() const { return _row.Send; }
    RequestType GetRequestType() const { return _row.Type; }
    const RequestRow& Row() const { return _row; }

    // Runs after the callback; only the resend of queued requests sets one.
    void Listen(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    // Starts the exchange; the completion comes in a later frame.
    void Request(const std::string& json);

private:
    void Resolve(const web::WebResult& result);

    const RequestRow& _row;
    std::string _url;
    std::shared_ptr<const ResolverServices> _services;
    std::string _json;
    std::function<void()> _onComplete;
};

}  // namespace tindrel
