#pragma once

#include "platform/web/CurlUrl.h"
#include "platform/web/WebRequest.h"
#include "platform/web/WebResult.h"

#include <curl/curl.h>

#include <string>

namespace tindrel::web {

// One transfer: the easy handle with every option this system's exchanges use, the
// body it sends and the reply it collects. Shared by the frame transport and the
// blocking one so both send the same bytes under the same rules.
class CurlExchange {
public:
    // Validates the request (throws core::ArgumentException on misuse). A URL the
    // policy refuses leaves the exchange without a handle: IsRefused.
    explicit CurlExchange(const WebRequest& request);
    ~CurlExchange();
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    bool IsRefused() const { return _easy == nullptr; }
    // The completion of a refused exchange: a network error, nothing sent.
    WebResult Refusal() const;
    CURL* Easy() const { return _easy; }
    WebMethod Method() const { return _method; }
    const std::string& Host() const { return _url.Check().Host; }

    // Reads the outcome once the transfer has ended with `code`.
    WebResult Finish(CURLcode code);
    // Whether Finish found the reply longer than MaxReplyBytes.
    bool ReplyTooLong() const { return _replyTooLong; }

private:
    static size_t Collect(char* data, size_t size, size_t count, void* self);

    CurlUrl _url;
    WebMethod _method;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::string _body;
    std::string _reply;
    bool _replyTooLong = false;
    char _error[CURL_ERROR_SIZE] = {};
};

}  // namespace tindrel::web
