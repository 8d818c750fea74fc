#include "platform/web/CurlWebRequestService.h"

#include "platform/core/Log.h"
#include "platform/web/CurlExchange.h"

#include <new>
#include <string>
#include <utility>

namespace tindrel::web {

namespace {

constexpr const char* Tag = "CurlWebRequestService";

std::string Describe(const CurlExchange& exchange) {
    std::string text(ToString(exchange.Method()));
    if (!exchange.Host().empty()) text += " " + exchange.Host();
    return text;
}

}  // namespace

CurlWebRequestService::CurlWebRequestService() {
    EnsureCurlReady();
    _multi = curl_multi_init();
    if (_multi == nullptr) throw std::bad_alloc();
}

CurlWebRequestService::~CurlWebRequestService() {
    for (auto& [easy, transfer] : _running) {
        curl_multi_remove_handle(_multi, easy);
        transfer.State->Cancelled = true;
    }
    for (auto& transfer : _refused) transfer.State->Cancelled = true;
    _running.clear();
    curl_multi_cleanup(_multi);
}

WebRequestHandle CurlWebRequestService::Send(WebRequest request, WebCompletion completion) {
    Transfer transfer{std::make_unique<CurlExchange>(request), std::move(completion),
                      std::make_shared<WebExchangeState>()};
    WebRequestHandle handle(transfer.State);
    if (transfer.Exchange->IsRefused()) {
        core::Log::Warning(Tag, Describe(*transfer.Exchange) + " not sent. " + transfer.Exchange->Refusal().Error);
        _refused.push_back(std::move(transfer));
        return handle;
    }
    CURL* easy = transfer.Exchange->Easy();
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) throw std::bad_alloc();
    _running.emplace(easy, std::move(transfer));
    return handle;
}

void CurlWebRequestService::DropCancelled() {
    for (auto it = _running.begin(); it != _running.end();) {
        if (it->second.State->Cancelled) {
            core::Log::Debug(Tag, Describe(*it->second.Exchange) + " cancelled");
            curl_multi_remove_handle(_multi, it->first);
            it = _running.erase(it);
        } else {
            ++it;
        }
    }
}

void CurlWebRequestService::Update() {
    DropCancelled();

    std::vector<Finished> finished;
    // Only what was refused before this Update: a refusal sent from a completion below
    // waits for the next one.
    for (auto& transfer : _refused) {
        WebResult result = transfer.Exchange->Refusal();
        finished.push_back({std::move(transfer), std::move(result)});
    }
    _refused.clear();

    if (!_running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = _running.find(message->easy_handle);
            if (it == _running.end()) continue;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(_multi, it->first);
            Transfer transfer = std::move(it->second);
            _running.erase(it);
            WebResult result = transfer.Exchange->Finish(code);
            if (result.IsNetworkError) {
                core::Log::Warning(Tag, Describe(*transfer.Exchange) + " -> network error: " +
                                            (transfer.Exchange->ReplyTooLong() ? result.Error
                                                                               : std::string(curl_easy_strerror(code))));
            } else {
                core::Log::Info(Tag, Describe(*transfer.Exchange) + " -> " + std::to_string(result.StatusCode));
            }
            finished.push_back({std::move(transfer), std::move(result)});
        }
    }
    Deliver(finished);
}

void CurlWebRequestService::Deliver(std::vector<Finished>& finished) {
    for (auto& [done, result] : finished) {
        // An earlier completion of this same batch may have cancelled this one.
        if (done.State->Cancelled) continue;
        done.State->Finished = true;
        if (!done.Completion) continue;
        try {
            done.Completion(result);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("A completion failed: ") + error.what());
        } catch (...) {
            core::Log::Error(Tag, "A completion failed with an unknown error");
        }
    }
}

std::size_t CurlWebRequestService::PendingCount() const {
    std::size_t count = 0;
    for (const auto& [easy, transfer] : _running) count += transfer.State->Cancelled ? 0 : 1;
    for (const auto& transfer : _refused) count += transfer.State->Cancelled ? 0 : 1;
    return count;
}

}  // namespace tindrel::web
