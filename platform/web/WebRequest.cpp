#include "platform/web/WebRequest.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tindrel::web {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

WebRequest WebRequest::Get(std::string url) {
    WebRequest request;
    request.Url = std::move(url);
    return request;
}

WebRequest WebRequest::Put(std::string url, std::string body) {
    WebRequest request;
    request.Method = WebMethod::Put;
    request.Url = std::move(url);
    request.Body = std::move(body);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body) {
    WebRequest request = Put(std::move(url), std::move(body));
    request.Method = WebMethod::Post;
    return request;
}

std::string_view ToString(WebMethod method) {
    switch (method) {
        case WebMethod::Get: return "GET";
        case WebMethod::Put: return "PUT";
        case WebMethod::Post: return "POST";
    }
    return "?";
}

void ValidateWebRequest(const WebRequest& request) {
    if (request.Method == WebMethod::Get && !request.Body.empty()) {
        throw core::ArgumentException("[WebRequest] A GET request carries no body", "Body");
    }
    if (request.TimeoutSeconds <= 0) {
        // Every wait must end: there is no "wait for ever" value.
        throw core::ArgumentException("[WebRequest] The time-out must be positive", "TimeoutSeconds");
    }
    // The transport's guarantees (fixed length, no chunks, no expect handshake) rest on these.
    static constexpr std::array<std::string_view, 3> own = {"Content-Length", "Transfer-Encoding", "Expect"};
    for (const auto& [name, value] : request.Headers) {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreakOrNul(name) ||
            HasLineBreakOrNul(value)) {
            throw core::ArgumentException("[WebRequest] Malformed header", "Headers");
        }
        for (auto reserved : own) {
            if (EqualsIgnoringCase(name, reserved)) {
                throw core::ArgumentException("[WebRequest] The transport sets " + std::string(reserved),
                                              "Headers");
            }
        }
    }
}

}  // namespace tindrel::web
