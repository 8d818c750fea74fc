#include "webapi/api/ResponseResolver.h"

#include <utility>

#include "webapi/transport/RequestJson.h"

namespace tindrel {

ResponseResolver::ResponseResolver(const RequestRow& row, std::string urlTemplate,
                                   std::shared_ptr<const ResolverServices> services)
    : _row(row), _url(std::move(urlTemplate)), _services(std::move(services)) {}

void ResponseResolver::Request(const std::string& json) {
    auto self = shared_from_this();
    auto completion = [self](const web::WebResult& result) { self->Resolve(result); };
    if (_row.Kind == ResolverKind::Simple) {
        _services->Transport->SendSimpleRequest(_row.Send, _url, std::move(completion));
        return;
    }
    _json = json;
    _services->Transport->SendRequest(_row.Send, _url, json, std::move(completion));
}

void ResponseResolver::Resolve(const web::WebResult& result) {
    std::function<void()> onFailure;
    if (_row.Kind == ResolverKind::Safe) {
        // Queued on every failure, before the callback, and without the token: a
        // stored token would outlive a log-out, and the resend writes in
        // whichever token is current then.
        onFailure = [this] {
            _services->Queue->UnprocessedRequest(_row.Type, _row.NeedsToken ? ReplaceToken(_json, "") : _json);
        };
    }
    ReplyContext context{*_services->Callbacks, *_services->Authorization, _services->Errors, _services->Secrets,
                         _json, std::move(onFailure)};
    _row.Deliver(result, context);
    if (_onComplete) _onComplete();
}

}  // namespace tindrel
