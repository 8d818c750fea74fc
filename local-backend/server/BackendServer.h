#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "local-backend/protocol/RequestDecoder.h"
#include "local-backend/server/Connections.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/service/LogIntake.h"
#include "local-backend/service/SurveyRewards.h"

namespace tindrel::localbackend {

// The HTTP side: every endpoint of the protocol at "/<path word>" on one
// loopback address. Each request is decoded and answered by the service; the
// protocol's refusals travel as HTTP 200 with their code in "Status", as the
// client reads every reply's code from the body. A body or query too large for
// the HTTP reader is answered with JsonInvalid as well. One log line per
// request names the method, the path word, the code and the time taken, never
// a query value or a body.
//
// Each connection is served on a thread of its own within the limits, so a
// connection that idles or trickles holds up no other: its request is cut off
// at the deadline, and an idle kept-alive connection gives way when the bound
// of connections is reached.
class BackendServer {
public:
    BackendServer(BackendService& service, ServerIdentity identity, ServerLimits limits = {});
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Survey reward reports at POST /survey/reward go to these; without, the
    // route answers 404. Set before Listen.
    void ServeSurveyRewards(SurveyRewards* rewards) { _surveyRewards = rewards; }
    // Log batches at POST /inputs/<token>/tag/http go to this; without, the
    // route answers 404. Set before Listen.
    void ServeLogIntake(LogIntake* intake) { _logIntake = intake; }

    // Binds host and port (0: a free port); the bound port, or -1. Only a
    // loopback address is accepted.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when it could not.
    bool Listen();
    void Stop();
    bool IsRunning() const;
    // Requests being answered at this moment: one a client sent and waits for.
    int InFlight() const { return _inFlight.load(); }

private:
    class HttpServer;

    BackendService& _service;
    ServerIdentity _identity;
    std::unique_ptr<HttpServer> _server;
    std::atomic<int> _inFlight{0};
    SurveyRewards* _surveyRewards = nullptr;
    LogIntake* _logIntake = nullptr;
};

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(const std::string& host);

}  // namespace tindrel::localbackend
