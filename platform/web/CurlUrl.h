#pragma once

#include "platform/web/WebUrlPolicy.h"

#include <curl/curl.h>

#include <string_view>

namespace tindrel::web {

// A URL parsed by curl's own parser and judged by the URL policy. The transfer is
// given this very handle, so the host that was judged is the host that is reached.
class CurlUrl {
public:
    explicit CurlUrl(std::string_view url);
    ~CurlUrl();
    CurlUrl(const CurlUrl&) = delete;
    CurlUrl& operator=(const CurlUrl&) = delete;

    const WebUrlCheck& Check() const { return _check; }
    CURLU* Handle() const { return _handle; }

private:
    CURLU* _handle = nullptr;
    WebUrlCheck _check;
};

// Once per process, before any handle is made; safe from any thread.
void EnsureCurlReady();

}  // namespace tindrel::web
