#include "webapi/api/ValtorApiRequests.h"

#include <utility>

#include "webapi/state/WebUnprocessedRequest.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

ValtorApiRequests::ValtorApiRequests(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs,
                                     std::shared_ptr<IWebCallbacks> callbacks,
                                     std::shared_ptr<IAuthorazationService> authorization,
                                     std::shared_ptr<const WebApiSettings> settings, WebApiRequest templates)
    : _authorization(std::move(authorization)), _settings(std::move(settings)) {
    _queue = std::make_shared<WebUnprocessedRequest>(prefs);
    auto transport = std::make_shared<WebRequestApi>(service, _settings);
    ClientSecrets secrets(_settings->Key, _authorization);
    auto services = std::make_shared<ResolverServices>(ResolverServices{
        transport, std::move(callbacks), _authorization, _queue, ErrorHandler(_authorization), secrets});
    _factory = std::make_shared<ResponseResolverFactory>(std::move(services), std::move(templates));
    _resend = std::make_unique<ResendWebRequests>(_factory, _queue, _authorization, std::move(secrets));
}

void ValtorApiRequests::Send(RequestType type) {
    auto resolver = _factory->Get(type);
    const RequestRow& row = resolver->Row();
    resolver->Request(row.WriteDefault != nullptr ? row.WriteDefault(*_authorization) : std::string());
}

void ValtorApiRequests::RefuseRecord(const RequestRow& row) {
    throw core::ArgumentException("[ValtorApiRequests] " + std::string(row.TypeName) +
                                      (row.Record != nullptr ? " is sent with another record" : " is sent without a record"),
                                  "record");
}

void ValtorApiRequests::ResendFailedRequests() { _resend->Resend(); }

void ValtorApiRequests::RemoveFailedRequests() { _queue->Clear(); }

}  // namespace tindrel
