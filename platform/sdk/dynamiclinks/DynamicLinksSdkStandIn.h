#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Subject.h"
#include "platform/sdk/dynamiclinks/IDynamicLinksSdk.h"

namespace tindrel::sdk {

// The dynamic-link service of our own: a link opens the game when it is handed
// in, and a short-link request gets the answer set beforehand, at once or
// when the caller completes the pending requests.
class DynamicLinksSdkStandIn final : public IDynamicLinksSdk {
public:
    const rx::IObservable<std::string>& LinkReceived() const override { return _received; }

    void GetShortLinkAsync(const ShortLinkRequest& request, std::function<void(ShortLinkResult)> done) override {
        Requests.push_back(request);
        _pending.push_back(std::move(done));
        if (AnswerAtOnce) CompletePending();
    }

    // Opens the game with this link.
    void InjectLink(const std::string& url) { _received.OnNext(url); }
    // Answers every pending request with Answer.
    void CompletePending() {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& done : pending) done(Answer);
    }

    ShortLinkResult Answer{ShortLinkStatus::Completed, "https://link.example/s", ""};
    bool AnswerAtOnce = true;
    std::vector<ShortLinkRequest> Requests;

private:
    rx::Subject<std::string> _received;
    std::vector<std::function<void(ShortLinkResult)>> _pending;
};

}  // namespace tindrel::sdk
