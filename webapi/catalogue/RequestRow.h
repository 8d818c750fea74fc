#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "webapi/RequestType.h"
#include "webapi/catalogue/ResolverKind.h"
#include "webapi/SendType.h"
#include "webapi/settings/WebApiRequest.h"
#include "platform/web/WebResult.h"

namespace tindrel {

class IWebCallbacks;
class IAuthorazationService;
class ErrorHandler;
class ClientSecrets;

// What a finished exchange needs to reach its callback.
struct ReplyContext {
    IWebCallbacks& Callbacks;
    IAuthorazationService& Authorization;
    const ErrorHandler& Errors;
    // What the reply's log lines must not show: the client's secrets and those
    // of the request that was sent.
    const ClientSecrets& Secrets;
    std::string_view RequestJson;
    // Runs first when the exchange was no readable answer of the backend; the
    // safe requests queue themselves there.
    std::function<void()> OnFailure;
};

// Reads the exchange into the row's reply record (running OnFailure when it is
// no answer), runs the error handler and calls the row's callback.
using DeliverReplyFn = void (*)(const web::WebResult& result, ReplyContext& context);

// Writes the row's request record, default-made, as the request JSON (with the
// stored token where the record carries one).
using WriteRequestFn = std::string (*)(const IAuthorazationService& authorization);

// One request type of the catalogue.
struct RequestRow {
    RequestType Type;
    std::string_view TypeName;
    std::string_view ResolverName;
    std::string_view CallbackName;
    SendType Send;
    ResolverKind Kind;
    // The request record; null for a bare GET, which sends none.
    const std::type_info* Record;
    // Null where Record is.
    WriteRequestFn WriteDefault;
    // The request record derives from UserToken.
    bool NeedsToken;
    // The endpoint's template in the asset; null for the two test endpoints,
    // whose templates are fixed.
    std::string WebApiRequest::*Template;
    std::string_view FixedTemplate;
    DeliverReplyFn Deliver;

    std::string TemplateIn(const WebApiRequest& templates) const {
        return Template != nullptr ? templates.*Template : std::string(FixedTemplate);
    }

    template <class T>
    bool IsSentWith() const {
        return Record != nullptr && *Record == typeid(T);
    }
};

}  // namespace tindrel
