#pragma once

#include "platform/web/IWebRequestService.h"

#include <curl/curl.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace tindrel::web {

class CurlExchange;

// The frame transport over libcurl's multi interface: Send only adds the transfer,
// Update moves every transfer on without blocking and delivers those that ended.
// No thread of its own; main thread only. Logs method, host and outcome of each
// exchange, never its URL or body (they carry the token and passwords).
class CurlWebRequestService final : public IWebRequestService {
public:
    CurlWebRequestService();
    // Transfers still running are dropped without their completions.
    ~CurlWebRequestService() override;
    CurlWebRequestService(const CurlWebRequestService&) = delete;
    CurlWebRequestService& operator=(const CurlWebRequestService&) = delete;

    WebRequestHandle Send(WebRequest request, WebCompletion completion) override;
    void Update() override;
    std::size_t PendingCount() const override;

private:
    struct Transfer {
        std::unique_ptr<CurlExchange> Exchange;
        WebCompletion Completion;
        std::shared_ptr<WebExchangeState> State;
    };
    struct Finished {
        Transfer Done;
        WebResult Result;
    };

    void DropCancelled();
    void Deliver(std::vector<Finished>& finished);

    CURLM* _multi = nullptr;
    std::unordered_map<CURL*, Transfer> _running;
    // Refused before anything was sent; completed in the next Update.
    std::vector<Transfer> _refused;
};

}  // namespace tindrel::web
