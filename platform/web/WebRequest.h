#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tindrel::web {

enum class WebMethod { Get, Put, Post };

std::string_view ToString(WebMethod method);

// One HTTP exchange as the caller wants it. The URL arrives fully built (query values
// already percent-encoded); the transport sends it as it is.
struct WebRequest {
    static WebRequest Get(std::string url);
    static WebRequest Put(std::string url, std::string body);
    static WebRequest Post(std::string url, std::string body);

    WebMethod Method = WebMethod::Get;
    std::string Url;
    // Sent as it is (UTF-8 text for the backend's JSON); a GET carries none.
    std::string Body;
    // The transport adds none of its own beyond what HTTP itself needs (Host,
    // Content-Length); Content-Length, Transfer-Encoding and Expect are its own to set.
    std::vector<std::pair<std::string, std::string>> Headers;
    // The whole exchange, connect to last byte.
    int TimeoutSeconds = 60;
};

// Refuses a request that no transport may send as asked (a GET with a body, a
// time-out that is not positive, a header that is the transport's own or would
// split the header block). Throws core::ArgumentException.
void ValidateWebRequest(const WebRequest& request);

}  // namespace tindrel::web
