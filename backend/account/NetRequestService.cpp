/*
 * Builds request addresses from a format and values, sends them as GET requests with a fixed
 * timeout, and routes each result to one of two callbacks.
 */
#include "backend/account/NetRequestService.h"

#include <utility>

#include "platform/core/PercentEncoding.h"

namespace tindrel {

std::string NetRequestService::FormatAddress(const std::string& addressFormat, const std::vector<std::string>& values) {
    std::string address = addressFormat;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const std::string value = core::PercentEncode(values[i]);
        // The search resumes behind the inserted value, so inserted text is not scanned again.
        // "a/{0}/{1}" with "x" and "y" becomes "a/x/y"; a placeholder without a value stays as it
        // is.
        for (std::size_t at = address.find(placeholder); at != std::string::npos;
             at = address.find(placeholder, at + value.size())) {
            address.replace(at, placeholder.size(), value);
        }
    }
    return address;
}

void NetRequestService::GetRequest(const std::string& addressFormat, Success onSuccess, Failure onFailure,
                                   const std::vector<std::string>& values) {
    GetRequest(FormatAddress(addressFormat, values), std::move(onSuccess), std::move(onFailure));
}

void NetRequestService::GetRequest(const std::string& address, Success onSuccess, Failure onFailure) {
    web::WebRequest request = web::WebRequest::Get(address);
    request.TimeoutSeconds = TimeoutSeconds;
    // The callbacks are moved into the handler because it may run after this call has returned.
    _service->Send(std::move(request), [onSuccess = std::move(onSuccess),
                                        onFailure = std::move(onFailure)](const web::WebResult& result) {
        if (result.IsNetworkError || result.IsHttpError) {
            // Either callback may be empty, and calling an empty std::function would throw.
            if (onFailure) onFailure();
            return;
        }
        if (onSuccess) onSuccess(result.Body);
    });
}

}  // namespace tindrel
