#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// The server's own answers: its clock, the client version it expects, the
// keep-alive and the test requests.
class ServerRequests : public RequestHandler {
public:
    explicit ServerRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome Time();
    Outcome ClientVersion();
    Outcome KeepAlive();
    Outcome FailedRequest();
    Outcome FailNext();
};

}  // namespace tindrel::localbackend
