#pragma once

#include "platform/web/IBlockingWebTransport.h"
#include "platform/web/IWebRequestService.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tindrel::web {

// A scripted transport for tests of the layers above. It keeps the real transport's
// contract: completions come from the next Update (never from Send), cancels are
// honoured, a throwing completion is logged, the URL policy refuses the same URLs.
// Every request handed to it is recorded, refused ones included.
class FakeWebRequestService final : public IWebRequestService, public IBlockingWebTransport {
public:
    // How the requests a rule matches are answered. A new rule answers 200 with an
    // empty body until told otherwise.
    class Rule {
    public:
        // Answers only the next matching request, then steps aside.
        Rule& Once();
        // A reply; 400 and above is an HTTP error that keeps its body.
        void Reply(long status, std::string body = "");
        void NetworkError(std::string error = "Cannot connect to destination host");
        // Stays pending until cancelled; a blocking send gets a time-out instead.
        void NeverAnswer();

    private:
        friend class FakeWebRequestService;
        enum class Kind { Reply, NetworkError, NeverAnswer };

        std::optional<WebMethod> _method;
        std::string _urlPrefix;
        Kind _kind = Kind::Reply;
        long _status = 200;
        std::string _body;
        std::string _error;
        int _usesLeft = -1;  // -1: for ever
    };

    // The newest rule that matches wins, so a test can override a fixture's defaults.
    // A request no rule matches gets a network error.
    Rule& When(std::string urlPrefix);
    Rule& When(WebMethod method, std::string urlPrefix);

    WebRequestHandle Send(WebRequest request, WebCompletion completion) override;
    void Update() override;
    std::size_t PendingCount() const override;

    // Answers at once by the same rules; callable from any thread.
    WebResult SendAndWait(const WebRequest& request) override;

    std::vector<WebRequest> Requests() const;
    void ClearRequests();

private:
    struct Queued {
        WebCompletion Completion;
        std::shared_ptr<WebExchangeState> State;
        WebResult Result;
    };

    // std::nullopt: never answers.
    std::optional<WebResult> Answer(const WebRequest& request);

    mutable std::mutex _mutex;
    std::deque<Rule> _rules;  // a deque: references handed out stay valid
    std::vector<WebRequest> _requests;
    std::vector<Queued> _due;
    std::vector<Queued> _held;
};

}  // namespace tindrel::web
