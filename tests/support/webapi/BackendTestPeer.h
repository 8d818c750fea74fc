#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/web/LoopbackServer.h"

namespace tindrel::testing {

// A stand-in for the platform backend on 127.0.0.1. Every path word of the
// protocol is routed: it checks the application key and id (Status 5
// InvalidSecureKey / 29 InvalidAppId), that the json value is JSON (8
// JsonInvalid) and, for requests that must carry the login token, that it is the
// one the peer issued (14 InvalidToken). It then answers the literal fixture
// "<fixtures>/replies/<path>.json", or {"Status":0} when there is none. Any
// route can be scripted instead (status, body, delay, dropped connection).
//
// The peer's knowledge of the protocol is its own, written from the protocol,
// so that it checks the client rather than echoing it.
class BackendTestPeer {
public:
    static constexpr const char* Key = "peer-key&=+#";
    static constexpr int AppId = 77;
    static constexpr const char* IssuedToken = "tok-123";

    explicit BackendTestPeer(std::filesystem::path fixtures);

    // "http://127.0.0.1:PORT/api/": the domain the client puts paths behind.
    std::string Domain() const { return _server.BaseUrl() + "/api/"; }

    // Answers the path word with this reply instead of the checks and fixture.
    void Script(const std::string& path, LoopbackReply reply);

    std::vector<LoopbackRequest> Requests() const { return _server.Requests(); }
    LoopbackServer& Server() { return _server; }

    // The path words whose request carries the login token.
    static const std::set<std::string>& TokenPaths();
    // Every path word and its method.
    static const std::map<std::string, std::string>& Paths();

private:
    LoopbackReply Answer(const std::string& path, const LoopbackRequest& request);

    std::filesystem::path _fixtures;
    mutable std::mutex _mutex;
    std::map<std::string, LoopbackReply> _scripted;
    LoopbackServer _server;
};

}  // namespace tindrel::testing
