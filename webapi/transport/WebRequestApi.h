#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "webapi/SendType.h"
#include "webapi/settings/WebApiSettings.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel {

// Turns one request into one HTTP exchange on the platform's web layer: formats
// the endpoint template, puts it behind the domain and sends a GET or a PUT. No
// retry and no limit on requests in flight; the completion comes in a later
// frame. Neither the URL nor the body is ever logged: they carry the key, the
// token and, for logins, the password.
class WebRequestApi {
public:
    // Reads the domain once; fails as WebApiSettings::GetDomain does.
    WebRequestApi(web::IWebRequestService& service, std::shared_ptr<const WebApiSettings> settings);

    // GET: key, application id and the JSON in the query; PUT: key and
    // application id in the query and the JSON as the body. Values are
    // percent-encoded. Any other send type: ArgumentOutOfRangeException.
    void SendRequest(SendType sendType, std::string_view urlTemplate, const std::string& json,
                     web::WebCompletion completion);
    // A bare GET of the domain and the template, nothing substituted.
    void SendSimpleRequest(SendType sendType, std::string_view urlTemplate, web::WebCompletion completion);

    const std::string& Domain() const { return _domain; }

    // The path with "{0}", "{1}" and (for GET) "{2}" filled in.
    std::string FormatPath(SendType sendType, std::string_view urlTemplate, const std::string& json) const;

private:
    void Dispatch(SendType sendType, std::string url, std::string body, web::WebCompletion completion);

    web::IWebRequestService& _service;
    std::shared_ptr<const WebApiSettings> _settings;
    std::string _domain;
};

}  // namespace tindrel
