#include "platform/web/CurlUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tindrel::web {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Four decimal parts of 0..255, the first 127. curl has already normalised the other
// IPv4 spellings ("127.1", hex) to this form; anything else is not loopback.
bool IsLoopbackIpv4(std::string_view host) {
    int parts[4];
    const char* p = host.data();
    const char* end = host.data() + host.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || *p != '.') return false;
            ++p;
        }
        if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return false;
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc() || parts[i] > 255 || next - p > 3) return false;
        p = next;
    }
    return p == end && parts[0] == 127;
}

bool IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

std::string TakePart(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string text(value);
    curl_free(value);
    return text;
}

}  // namespace

void EnsureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("[CurlWebRequestService] libcurl could not start");
        }
    });
}

CurlUrl::CurlUrl(std::string_view url) {
    EnsureCurlReady();
    _handle = curl_url();
    if (_handle == nullptr) throw std::bad_alloc();
    const std::string text(url);
    const CURLUcode parsed = curl_url_set(_handle, CURLUPART_URL, text.c_str(), 0);
    if (parsed != CURLUE_OK) {
        _check.Error = std::string("Refused: not a valid URL (") + curl_url_strerror(parsed) + ")";
        return;
    }
    const std::string scheme = Lower(TakePart(_handle, CURLUPART_SCHEME));
    _check.Host = Lower(TakePart(_handle, CURLUPART_HOST));
    _check.IsLoopback = IsLoopbackHost(_check.Host);
    if (scheme == "https") {
        _check.Allowed = true;
    } else if (scheme != "http") {
        _check.Error = "Refused: only https and loopback http are sent";
    } else if (_check.IsLoopback) {
        _check.Allowed = true;
    } else {
        _check.Error = "Refused: plain http to remote host " + _check.Host + "; remote hosts need https";
    }
}

CurlUrl::~CurlUrl() {
    if (_handle != nullptr) curl_url_cleanup(_handle);
}

WebUrlCheck CheckWebUrl(std::string_view url) {
    return CurlUrl(url).Check();
}

}  // namespace tindrel::web
