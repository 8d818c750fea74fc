#include "platform/web/FakeWebRequestService.h"

#include "platform/core/Log.h"
#include "platform/web/WebUrlPolicy.h"

#include <algorithm>
#include <utility>

namespace tindrel::web {

namespace {

constexpr const char* Tag = "FakeWebRequestService";

WebResult NetworkFailure(std::string error) {
    WebResult result;
    result.IsNetworkError = true;
    result.Error = std::move(error);
    return result;
}

}  // namespace

FakeWebRequestService::Rule& FakeWebRequestService::Rule::Once() {
    _usesLeft = 1;
    return *this;
}

void FakeWebRequestService::Rule::Reply(long status, std::string body) {
    _kind = Kind::Reply;
    _status = status;
    _body = std::move(body);
}

void FakeWebRequestService::Rule::NetworkError(std::string error) {
    _kind = Kind::NetworkError;
    _error = std::move(error);
}

void FakeWebRequestService::Rule::NeverAnswer() {
    _kind = Kind::NeverAnswer;
}

FakeWebRequestService::Rule& FakeWebRequestService::When(std::string urlPrefix) {
    std::lock_guard lock(_mutex);
    Rule& rule = _rules.emplace_back();
    rule._urlPrefix = std::move(urlPrefix);
    return rule;
}

FakeWebRequestService::Rule& FakeWebRequestService::When(WebMethod method, std::string urlPrefix) {
    Rule& rule = When(std::move(urlPrefix));
    std::lock_guard lock(_mutex);
    rule._method = method;
    return rule;
}

std::optional<WebResult> FakeWebRequestService::Answer(const WebRequest& request) {
    const WebUrlCheck check = CheckWebUrl(request.Url);
    if (!check.Allowed) return NetworkFailure(check.Error);
    for (auto it = _rules.rbegin(); it != _rules.rend(); ++it) {
        Rule& rule = *it;
        if (rule._usesLeft == 0) continue;
        if (rule._method && *rule._method != request.Method) continue;
        if (!request.Url.starts_with(rule._urlPrefix)) continue;
        if (rule._usesLeft > 0) --rule._usesLeft;
        switch (rule._kind) {
            case Rule::Kind::NeverAnswer: return std::nullopt;
            case Rule::Kind::NetworkError: return NetworkFailure(rule._error);
            case Rule::Kind::Reply: {
                WebResult result;
                result.StatusCode = rule._status;
                result.IsHttpError = rule._status >= 400;
                result.Body = rule._body;
                if (result.IsHttpError) result.Error = "HTTP " + std::to_string(rule._status);
                return result;
            }
        }
    }
    return NetworkFailure("No scripted reply");
}

WebRequestHandle FakeWebRequestService::Send(WebRequest request, WebCompletion completion) {
    ValidateWebRequest(request);
    auto state = std::make_shared<WebExchangeState>();
    std::lock_guard lock(_mutex);
    _requests.push_back(request);
    std::optional<WebResult> answer = Answer(request);
    if (answer) {
        _due.push_back({std::move(completion), state, std::move(*answer)});
    } else {
        _held.push_back({std::move(completion), state, {}});
    }
    return WebRequestHandle(state);
}

void FakeWebRequestService::Update() {
    std::vector<Queued> due;
    {
        std::lock_guard lock(_mutex);
        due.swap(_due);
        std::erase_if(_held, [](const Queued& queued) { return queued.State->Cancelled; });
    }
    // Outside the lock: a completion may send again, and that waits for the next Update.
    for (auto& queued : due) {
        if (queued.State->Cancelled) continue;
        queued.State->Finished = true;
        if (!queued.Completion) continue;
        try {
            queued.Completion(queued.Result);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("A completion failed: ") + error.what());
        } catch (...) {
            core::Log::Error(Tag, "A completion failed with an unknown error");
        }
    }
}

std::size_t FakeWebRequestService::PendingCount() const {
    std::lock_guard lock(_mutex);
    auto live = [](const Queued& queued) { return !queued.State->Cancelled; };
    return static_cast<std::size_t>(std::count_if(_due.begin(), _due.end(), live) +
                                    std::count_if(_held.begin(), _held.end(), live));
}

WebResult FakeWebRequestService::SendAndWait(const WebRequest& request) {
    ValidateWebRequest(request);
    std::lock_guard lock(_mutex);
    _requests.push_back(request);
    std::optional<WebResult> answer = Answer(request);
    return answer ? std::move(*answer) : NetworkFailure("Timeout was reached");
}

std::vector<WebRequest> FakeWebRequestService::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void FakeWebRequestService::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

}  // namespace tindrel::web
