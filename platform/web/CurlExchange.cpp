#include "platform/web/CurlExchange.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

namespace tindrel::web {

namespace {

bool IsNamed(const std::string& header, std::string_view name) {
    return header.size() == name.size() &&
           std::equal(header.begin(), header.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

CurlExchange::CurlExchange(const WebRequest& request) : _url(request.Url), _method(request.Method) {
    ValidateWebRequest(request);
    if (!_url.Check().Allowed) return;

    _easy = curl_easy_init();
    if (_easy == nullptr) throw std::bad_alloc();
    _body = request.Body;

    curl_easy_setopt(_easy, CURLOPT_CURLU, _url.Handle());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds) * 1000L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are not followed: a 3xx reply is delivered as it is. Following one could
    // carry the query (and its token) to a host the URL policy never judged.
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A server on this machine is never reached through a proxy from the environment.
    if (_url.Check().IsLoopback) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    // A declared length over the cap ends the transfer before the body; a body of
    // no declared length is cut off in Collect.
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReplyBytes));
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlExchange::Collect);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);

    if (_method != WebMethod::Get) {
        // A body of known length: sent with Content-Length, never in chunks.
        curl_easy_setopt(_easy, CURLOPT_POST, 1L);
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _body.data());
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
        if (_method == WebMethod::Put) curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }

    bool hasContentType = false;
    for (const auto& [name, value] : request.Headers) {
        hasContentType = hasContentType || IsNamed(name, "Content-Type");
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    // An empty value removes what curl would add by itself: the expect handshake, a
    // chunked encoding, and the form content type it assumes for a POST body.
    _headers = curl_slist_append(_headers, "Expect:");
    _headers = curl_slist_append(_headers, "Transfer-Encoding:");
    if (!hasContentType) _headers = curl_slist_append(_headers, "Content-Type:");
    if (_headers == nullptr) throw std::bad_alloc();
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
}

CurlExchange::~CurlExchange() {
    if (_easy != nullptr) curl_easy_cleanup(_easy);
    if (_headers != nullptr) curl_slist_free_all(_headers);
}

WebResult CurlExchange::Refusal() const {
    WebResult result;
    result.IsNetworkError = true;
    result.Error = _url.Check().Error;
    return result;
}

WebResult CurlExchange::Finish(CURLcode code) {
    WebResult result;
    if (code != CURLE_OK) {
        // A reply cut short is no reply: callers read the body as the backend's answer.
        result.IsNetworkError = true;
        _replyTooLong = _replyTooLong || code == CURLE_FILESIZE_EXCEEDED;
        if (_replyTooLong) {
            result.Error = "The reply is longer than " + std::to_string(MaxReplyBytes) + " bytes";
        } else {
            result.Error = _error[0] != '\0' ? std::string(_error) : std::string(curl_easy_strerror(code));
        }
        return result;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    result.StatusCode = status;
    result.IsHttpError = status >= 400;
    result.Body = std::move(_reply);
    if (result.IsHttpError) result.Error = "HTTP " + std::to_string(status);
    return result;
}

size_t CurlExchange::Collect(char* data, size_t size, size_t count, void* self) {
    auto& exchange = *static_cast<CurlExchange*>(self);
    const size_t length = size * count;
    if (length > MaxReplyBytes - exchange._reply.size()) {
        // Taking less than was given makes curl abort the transfer.
        exchange._replyTooLong = true;
        exchange._reply.clear();
        return 0;
    }
    exchange._reply.append(data, length);
    return length;
}

}  // namespace tindrel::web
