#pragma once

#include <memory>
#include <string>

#include "webapi/api/ResendWebRequests.h"
#include "webapi/api/ResponseResolverFactory.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/settings/WebApiRequest.h"
#include "webapi/settings/WebApiSettings.h"
#include "webapi/state/IAuthorazationService.h"
#include "webapi/state/IWebUnprocessedRequest.h"
#include "webapi/transport/RequestJson.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel {

// The request layer: every request type is sent through its row of the
// catalogue, which gives the record it takes, the endpoint and the send form.
// Each send gets a new resolver, writes the request JSON (with the token where
// the record carries one) and sends. A token-carrying request without a stored
// token fails at the call ("[ValtorApiRequests] You not authorized") and sends
// nothing.
class ValtorApiRequests {
public:
    // Builds the queue (reading its stored state), the transport (reading the
    // domain) and the resolver factory (checking the templates), in that order.
    ValtorApiRequests(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs,
                      std::shared_ptr<IWebCallbacks> callbacks, std::shared_ptr<IAuthorazationService> authorization,
                      std::shared_ptr<const WebApiSettings> settings, WebApiRequest templates);

    // Sends the request with the caller's record. A record of another type
    // than the row's would reach the endpoint with the wrong members, so it is
    // refused (ArgumentException) before anything is sent.
    template <class T>
    void Send(RequestType type, const T& record) {
        auto resolver = _factory->Get(type);
        if (!resolver->Row().template IsSentWith<T>()) RefuseRecord(resolver->Row());
        resolver->Request(ToRequestJson(record, *_authorization));
    }
    // Sends the request with its row's record, default-made (a plain UserToken
    // for the requests that carry only the token), or bare where the row sends none.
    void Send(RequestType type);

    void ResendFailedRequests();
    void RemoveFailedRequests();

    IWebUnprocessedRequest& Queue() { return *_queue; }

private:
    [[noreturn]] static void RefuseRecord(const RequestRow& row);

    std::shared_ptr<IAuthorazationService> _authorization;
    std::shared_ptr<const WebApiSettings> _settings;
    std::shared_ptr<IWebUnprocessedRequest> _queue;
    std::shared_ptr<const ResponseResolverFactory> _factory;
    std::unique_ptr<ResendWebRequests> _resend;
};

}  // namespace tindrel
