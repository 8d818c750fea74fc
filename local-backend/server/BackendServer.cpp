#include "local-backend/server/BackendServer.h"

#include <httplib.h>

#include <chrono>
#include <exception>

#include "platform/core/Log.h"

namespace tindrel::localbackend {

namespace {

constexpr std::string_view Tag = "LocalBackend";
constexpr const char* JsonType = "application/json";

std::optional<std::string_view> Query(const httplib::Request& request, const char* name) {
    auto found = request.params.find(name);
    if (found == request.params.end()) return std::nullopt;
    return std::string_view(found->second);
}

std::string ReplyFor(ValtorApiErrorCode code) { return "{\"Status\":" + code.ToString() + "}"; }

}  // namespace

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

BackendServer::BackendServer(BackendService& service, ServerIdentity identity)
    : _service(service), _identity(std::move(identity)), _server(std::make_unique<httplib::Server>()) {
    // A body past the decoder's bound is refused by the decoder with its code;
    // one far past it is not even read.
    _server->set_payload_max_length(MaxRequestBytes + 1);
    // A reply goes out in more than one write; with Nagle's rule the last one
    // waits for the client's delayed acknowledgement, some 40 ms on every
    // request of a kept-alive connection after the first.
    _server->set_tcp_nodelay(true);
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        auto started = std::chrono::steady_clock::now();
        RawRequest raw;
        raw.Method = request.method;
        std::string word = request.matches.size() > 1 ? request.matches[1].str() : std::string();
        raw.PathWord = word;
        raw.Key = Query(request, "key");
        raw.AppId = Query(request, "appId");
        raw.Json = Query(request, "json");
        raw.Body = request.body;
        DecodedRequest decoded = Decode(raw, _identity);
        std::string code;
        switch (decoded.Outcome) {
            case DecodeOutcome::UnknownPath:
                response.status = 404;
                response.set_content("no such endpoint", "text/plain");
                code = "404";
                break;
            case DecodeOutcome::WrongMethod:
                response.status = 405;
                response.set_content("method not allowed", "text/plain");
                code = "405";
                break;
            default: {
                std::string body;
                try {
                    body = _service.Answer(decoded);
                } catch (const std::exception& error) {
                    core::Log::Error(Tag, std::string("A request failed: ") + error.what());
                    body = ReplyFor(ValtorApiErrorCode::CantCreateTransaction);
                }
                response.status = 200;
                response.set_content(body, JsonType);
                code = body.substr(10, body.find_first_of(",}") - 10);
                break;
            }
        }
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        core::Log::Info(Tag, request.method + " " + (word.empty() ? request.path : word) + " -> " + code + " (" +
                                 std::to_string(elapsed.count()) + " us)");
    };
    const char* pattern = R"(/([A-Za-z]+))";
    _server->Get(pattern, handle);
    _server->Put(pattern, handle);
    _server->Post(pattern, handle);
    _server->Delete(pattern, handle);
    // What the HTTP reader itself refuses (a body or URI too long, a broken
    // request line) still answers with the protocol's code.
    _server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 413 || response.status == 414 || response.status == 400) {
            response.set_content(ReplyFor(ValtorApiErrorCode::JsonInvalid), JsonType);
        }
    });
}

BackendServer::~BackendServer() { Stop(); }

int BackendServer::Bind(const std::string& host, int port) {
    if (!IsLoopbackHost(host)) {
        core::Log::Error(Tag, "Refusing to listen on " + host + ": only a loopback address is served");
        return -1;
    }
    if (port == 0) return _server->bind_to_any_port(host);
    return _server->bind_to_port(host, port) ? port : -1;
}

bool BackendServer::Listen() { return _server->listen_after_bind(); }

void BackendServer::Stop() {
    if (_server) _server->stop();
}

bool BackendServer::IsRunning() const { return _server->is_running(); }

}  // namespace tindrel::localbackend
