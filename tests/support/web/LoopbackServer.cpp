/*
 * Runs an httplib server on a loopback port and answers from a table of routes. One catch-all
 * handler copies each incoming request into a plain record, passes it to Serve for logging and
 * route lookup, then delays, drops, streams or sends the reply. Handlers run on httplib's threads
 * while the test calls from its own, so routes, request log and stopping flag are guarded by one
 * mutex. One condition variable announces both new requests and shutdown, which is why its waiters
 * test a predicate.
 */
#include "tests/support/web/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace tindrel::testing {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for a negative char, which bytes above 127
               // can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Ports come back in host byte order. Other address families give -1, which no real port equals.
int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// httplib hands a handler no socket, so the server's end of this connection is found
// among the process's descriptors by its two ports and shut, leaving the client with
// a closed connection and no reply at all.
void ShutConnection(int localPort, int remotePort) {
    // With the error code overload, a directory that cannot be opened gives an end iterator, so
    // nothing is shut and nothing is thrown.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        // The listening socket has the same local port but no peer, so it is passed over here;
        // files and pipes already failed above.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        // The client's socket may be in this process too, with the ports swapped. With server port
        // 8080 and client port 50000, only the server's end has local 8080 and peer 50000.
        if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
            // Shut but not closed: httplib still owns the descriptor, and closing it here could
            // later hit an unrelated file that reused the number.
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace

LoopbackReply::LoopbackReply(int status, std::string body, std::string contentType)
    : Status(status), Body(std::move(body)), ContentType(std::move(contentType)) {}

// Like the other modifiers, changes this reply in place and returns it, so calls chain:
// After(50ms).Dropped() waits, then closes.
LoopbackReply& LoopbackReply::After(std::chrono::milliseconds delay) {
    Delay = delay;
    return *this;
}

LoopbackReply& LoopbackReply::Dropped() {
    DropConnection = true;
    return *this;
}

LoopbackReply& LoopbackReply::Streamed() {
    Chunked = true;
    return *this;
}

LoopbackReply& LoopbackReply::WithHeader(std::string name, std::string value) {
    Headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

bool LoopbackRequest::HasHeader(std::string_view name) const {
    return std::any_of(Headers.begin(), Headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

// The first match wins. A missing header and an empty one both read as empty; HasHeader tells them
// apart.
std::string LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

bool LoopbackRequest::HasQuery(std::string_view name) const {
    // Unlike header names, query names compare with case.
    return std::any_of(Query.begin(), Query.end(), [&](const auto& q) { return q.first == name; });
}

std::string LoopbackRequest::QueryValue(std::string_view name) const {
    for (const auto& [key, value] : Query) {
        if (key == name) return value;
    }
    return {};
}

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    // A client that hangs up while a reply is written must not end the test process:
    // httplib writes without MSG_NOSIGNAL.
    std::signal(SIGPIPE, SIG_IGN);

    // One request per connection, so shutting down never waits on an idle keep-alive.
    _server->set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        LoopbackRequest request;
        request.Method = in.method;
        request.Path = in.path;
        request.Target = in.target;
        request.Query.assign(in.params.begin(), in.params.end());
        request.Body = in.body;
        request.Headers.assign(in.headers.begin(), in.headers.end());

        // The request is logged before any delay, so WaitForRequests can return while the reply is
        // still held back.
        LoopbackReply reply = Serve(request);
        // A delay cut short by shutdown ends in a closed connection, not an early reply.
        if (reply.Delay.count() > 0 && !WaitOrStop(reply.Delay)) {
            ShutConnection(in.local_port, in.remote_port);
            return;
        }
        if (reply.DropConnection) {
            ShutConnection(in.local_port, in.remote_port);
            return;
        }
        out.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) out.set_header(name, value);
        if (reply.Chunked) {
            // The provider runs after this handler has returned and reply is gone, so the body is
            // kept alive by shared ownership.
            auto body = std::make_shared<std::string>(std::move(reply.Body));
            out.set_chunked_content_provider(reply.ContentType, [body](size_t offset, httplib::DataSink& sink) {
                constexpr size_t ChunkBytes = 64 * 1024;
                // The offset counts body bytes already sent. A body of 150000 bytes goes out as
                // 65536, 65536 and 18928, and the next call ends the stream.
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                // False once the client has gone: the server stops sending.
                return sink.write(body->data() + offset, std::min(ChunkBytes, body->size() - offset));
            });
            return;
        }
        out.set_content(reply.Body, reply.ContentType.c_str());
    };
    // httplib matches every path here and Serve picks the route, so routes can be added while the
    // server runs.
    const std::string any = ".*";
    _server->Get(any, handler);
    _server->Post(any, handler);
    _server->Put(any, handler);
    _server->Patch(any, handler);
    _server->Delete(any, handler);
    _server->Options(any, handler);
    _server->set_exception_handler([](const httplib::Request&, httplib::Response& out, std::exception_ptr) {
        out.status = 500;
        out.set_content("route handler failed", "text/plain");
    });

    // Binding before the thread starts means the port is known, and BaseUrl usable, once the
    // constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("[LoopbackServer] Could not bind 127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() is ignored until the loop runs; waiting here keeps the destructor sound.
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so a handler about to sleep in WaitOrStop cannot miss the wake-up.
        // Delayed handlers must wake before the join, since the listening loop waits for its
        // workers.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string LoopbackServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void LoopbackServer::Route(std::string method, std::string path, LoopbackReply reply) {
    Route(std::move(method), std::move(path), [reply = std::move(reply)](const LoopbackRequest&) { return reply; });
}

void LoopbackServer::Route(std::string method, std::string path, LoopbackHandler handler) {
    std::lock_guard lock(_mutex);
    _routes[{std::move(method), std::move(path)}] = std::move(handler);
}

LoopbackReply LoopbackServer::Serve(const LoopbackRequest& request) {
    // The handler is copied under the lock and called outside it, so it may itself call Route or
    // Requests, and a slow one does not block other requests.
    LoopbackHandler handler;
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
        auto it = _routes.find({request.Method, request.Path});
        if (it == _routes.end()) it = _routes.find({"*", request.Path});
        if (it != _routes.end()) handler = it->second;
    }
    _changed.notify_all();
    if (!handler) return LoopbackReply(404, "no route", "text/plain");
    return handler(request);
}

bool LoopbackServer::WaitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    // True when the whole delay passed. Arriving requests also wake this wait, but the predicate
    // sends it back to sleep.
    return !_changed.wait_for(lock, delay, [this] { return _stopping; });
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _requests.size();
}

bool LoopbackServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    // The count is tested before sleeping, so requests already logged since the last ClearRequests
    // are enough.
    return _changed.wait_for(lock, limit, [&] { return _requests.size() >= count; });
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

}  // namespace tindrel::testing
