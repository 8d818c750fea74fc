#include "webapi/transport/WebRequestApi.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/PercentEncoding.h"

namespace tindrel {

namespace {

constexpr int TimeoutSeconds = 60;

void Substitute(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

WebRequestApi::WebRequestApi(web::IWebRequestService& service, std::shared_ptr<const WebApiSettings> settings)
    : _service(service), _settings(std::move(settings)), _domain(_settings->GetDomain()) {}

std::string WebRequestApi::FormatPath(SendType sendType, std::string_view urlTemplate, const std::string& json) const {
    // Encoded values hold no braces, so a value can never be taken for a placeholder.
    std::string path(urlTemplate);
    Substitute(path, "{0}", core::PercentEncode(_settings->Key));
    Substitute(path, "{1}", core::PercentEncode(std::to_string(_settings->AppId)));
    if (sendType == SendType::Get) Substitute(path, "{2}", core::PercentEncode(json));
    return path;
}

void WebRequestApi::SendRequest(SendType sendType, std::string_view urlTemplate, const std::string& json,
                                web::WebCompletion completion) {
    if (sendType != SendType::Get && sendType != SendType::Put) throw core::ArgumentOutOfRangeException("sendType");
    std::string url = _domain + FormatPath(sendType, urlTemplate, json);
    Dispatch(sendType, std::move(url), sendType == SendType::Put ? json : std::string(), std::move(completion));
}

void WebRequestApi::SendSimpleRequest(SendType sendType, std::string_view urlTemplate, web::WebCompletion completion) {
    if (sendType != SendType::Get && sendType != SendType::Put) throw core::ArgumentOutOfRangeException("sendType");
    Dispatch(sendType, _domain + std::string(urlTemplate), std::string(), std::move(completion));
}

void WebRequestApi::Dispatch(SendType sendType, std::string url, std::string body, web::WebCompletion completion) {
    web::WebRequest request = sendType == SendType::Put ? web::WebRequest::Put(std::move(url), std::move(body))
                                                        : web::WebRequest::Get(std::move(url));
    request.TimeoutSeconds = TimeoutSeconds;
    // The platform layer sends without chunked transfer and without Expect, and
    // delivers each completion exactly once, in a later frame.
    _service.Send(std::move(request), std::move(completion));
}

}  // namespace tindrel
