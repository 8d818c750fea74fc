#include "local-backend/server/BackendServer.h"

#include <httplib.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>

#include "local-backend/server/ConnectionThreads.h"
#include "local-backend/server/DeadlineStream.h"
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

// The headers a request may bring besides its body (the URI's own bound is the
// HTTP reader's).
constexpr std::size_t MaxHeaderBytes = 64 * 1024;

}  // namespace

// cpp-httplib's server with connections of our own: the limits, a deadline on
// every request and a thread per connection.
class BackendServer::HttpServer final : public httplib::Server {
public:
    explicit HttpServer(ServerLimits limits) : _limits(limits) {
        _limits.MaxConnections = std::max<std::size_t>(_limits.MaxConnections, 1);
        _limits.MaxConnectionsPerClient = std::max<std::size_t>(_limits.MaxConnectionsPerClient, 1);
        _limits.RequestsPerConnection = std::max<std::size_t>(_limits.RequestsPerConnection, 1);
        new_task_queue = [this] {
            return new ConnectionThreads(_limits.MaxConnections, [this] { _connections.CloseLongestIdle(); });
        };
    }

    void CloseConnections() { _connections.CloseAll(); }

private:
    bool process_and_close_socket(socket_t socket) override;

    ServerLimits _limits;
    ConnectionRegistry _connections;
};

bool BackendServer::HttpServer::process_and_close_socket(socket_t socket) {
    using Clock = DeadlineStream::Clock;
    int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    bool served = false;
    if (_connections.Open(socket, PeerAddress(socket), _limits.MaxConnectionsPerClient)) {
        DeadlineStream stream(socket, MaxRequestBytes + MaxHeaderBytes);
        for (std::size_t count = 0; count < _limits.RequestsPerConnection && svr_sock_ != INVALID_SOCKET; ++count) {
            // Idle until the next request's first byte, the keep-alive's end or a request to close.
            if (!_connections.SetIdle(socket, true)) break;
            auto idleEnd = Clock::now() + _limits.KeepAliveTimeout;
            bool arrived = false;
            while (!arrived && svr_sock_ != INVALID_SOCKET && Clock::now() < idleEnd) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(idleEnd - Clock::now());
                arrived = stream.WaitReadable(std::min(left, std::chrono::milliseconds(100)));
            }
            if (!_connections.SetIdle(socket, false) || !arrived) break;
            auto started = Clock::now();
            stream.StartRequest(started + _limits.RequestDeadline, started + 2 * _limits.RequestDeadline);
            bool closed = false;
            served = process_request(stream, count + 1 == _limits.RequestsPerConnection, closed, nullptr);
            if (!served || closed) break;
        }
        _connections.Close(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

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

BackendServer::BackendServer(BackendService& service, ServerIdentity identity, ServerLimits limits)
    : _service(service), _identity(std::move(identity)), _server(std::make_unique<HttpServer>(limits)) {
    // A body past the decoder's bound is refused by the decoder with its code;
    // one far past it is not even read.
    _server->set_payload_max_length(MaxRequestBytes + 1);
    // A reply goes out in more than one write; with Nagle's rule the last one
    // waits for the client's delayed acknowledgement, some 40 ms on every
    // request of a kept-alive connection after the first. Each accepted socket
    // is set so as well.
    _server->set_tcp_nodelay(true);
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        ++_inFlight;
        struct Done {
            std::atomic<int>& Count;
            ~Done() { --Count; }
        } done{_inFlight};
        auto started = std::chrono::steady_clock::now();
        RawRequest raw;
        raw.Method = request.method;
        std::string word = request.matches.size() > 1 ? request.matches[1].str() : std::string();
        raw.PathWord = word;
        raw.Key = Query(request, "key");
        raw.AppId = Query(request, "appId");
        raw.Json = Query(request, "json");
        raw.Body = request.body;
        // The store's purchase endpoint has a path of two words.
        if (request.matches.size() <= 1 && request.path == "/" + std::string(StorePurchasePath)) {
            word = std::string(StorePurchasePath);
            raw.PathWord = word;
        }
        DecodedRequest decoded = word == StorePurchasePath ? DecodeStorePurchase(raw, _identity) : Decode(raw, _identity);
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
                    body = _service.Answer(decoded, request.remote_addr);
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
    // A survey provider's reward report: its own answer codes, never a body or secret in the log.
    _server->Post("/survey/reward", [this](const httplib::Request& request, httplib::Response& response) {
        ++_inFlight;
        struct Done {
            std::atomic<int>& Count;
            ~Done() { --Count; }
        } done{_inFlight};
        if (_surveyRewards == nullptr) {
            response.status = 404;
            response.set_content("no such endpoint", "text/plain");
        } else {
            SurveyRewardAnswer answer;
            try {
                answer = _surveyRewards->Credit(request.get_header_value(SurveyRewards::SecretHeader), request.body);
            } catch (const std::exception& error) {
                core::Log::Error(Tag, std::string("A survey reward failed: ") + error.what());
                answer = {500, "{\"Result\":\"failed\"}"};
            }
            response.status = answer.HttpStatus;
            response.set_content(answer.Body, JsonType);
        }
        core::Log::Info(Tag, "POST survey/reward -> " + std::to_string(response.status));
    });
    // A client's log batch: the token is the path's, never written to the log.
    _server->Post(R"(/inputs/([^/]+)/tag/http)", [this](const httplib::Request& request, httplib::Response& response) {
        ++_inFlight;
        struct Done {
            std::atomic<int>& Count;
            ~Done() { --Count; }
        } done{_inFlight};
        if (_logIntake == nullptr) {
            response.status = 404;
            response.set_content("no such endpoint", "text/plain");
        } else {
            LogIntakeAnswer answer;
            try {
                answer = _logIntake->Accept(request.matches[1].str(), request.body);
            } catch (const std::exception& error) {
                core::Log::Error(Tag, std::string("A log batch failed: ") + error.what());
                answer = {500, "{\"Result\":\"failed\"}"};
            }
            response.status = answer.HttpStatus;
            response.set_content(answer.Body, JsonType);
        }
        // Only refusals: an accepted batch is logs already, and a line for it would be shipped again.
        if (response.status != 200) core::Log::Info(Tag, "POST inputs -> " + std::to_string(response.status));
    });
    const char* pattern = R"(/([A-Za-z]+))";
    _server->Get(pattern, handle);
    _server->Put(pattern, handle);
    _server->Post(pattern, handle);
    _server->Delete(pattern, handle);
    const std::string storePath = "/" + std::string(StorePurchasePath);
    _server->Get(storePath, handle);
    _server->Put(storePath, handle);
    _server->Post(storePath, handle);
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
    if (!_server) return;
    _server->stop();
    // Idle connections wake at once; busy ones close after their request.
    _server->CloseConnections();
}

bool BackendServer::IsRunning() const { return _server->is_running(); }

}  // namespace tindrel::localbackend
