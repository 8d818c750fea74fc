#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace tindrel::testing {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// What a route answers.
struct LoopbackReply {
    LoopbackReply() = default;
    LoopbackReply(int status, std::string body, std::string contentType = "application/json");

    LoopbackReply& After(std::chrono::milliseconds delay);
    LoopbackReply& Dropped();
    // Send the body in chunks, with no length announced beforehand.
    LoopbackReply& Streamed();
    LoopbackReply& WithHeader(std::string name, std::string value);

    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    // Waited before answering; cut short when the server shuts down.
    std::chrono::milliseconds Delay{0};
    // Close the connection without any reply (after the delay).
    bool DropConnection = false;
    bool Chunked = false;
    HeaderList Headers;
};

// One request as the server read it.
struct LoopbackRequest {
    std::string Method;
    std::string Path;
    // Path and query exactly as they came on the request line.
    std::string Target;
    // Query values percent-decoded, in order.
    HeaderList Query;
    std::string Body;
    HeaderList Headers;

    // Header names compare without case, as HTTP has it.
    bool HasHeader(std::string_view name) const;
    std::string Header(std::string_view name) const;
    bool HasQuery(std::string_view name) const;
    std::string QueryValue(std::string_view name) const;
};

using LoopbackHandler = std::function<LoopbackReply(const LoopbackRequest&)>;

// An HTTP server on 127.0.0.1 with a port the system picks, serving scripted routes on
// its own threads and recording every request it reads. A request no route matches gets
// 404. Shuts down in its destructor, cutting delays short.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:PORT", no trailing separator.
    std::string BaseUrl() const;

    // Method "GET", "PUT", "POST", … or "*" for any; the path is matched exactly, and a
    // route for the method is preferred to a "*" one. Registering again replaces.
    void Route(std::string method, std::string path, LoopbackReply reply);
    void Route(std::string method, std::string path, LoopbackHandler handler);

    std::vector<LoopbackRequest> Requests() const;
    std::size_t RequestCount() const;
    // True once at least `count` requests have been read; false after `limit`.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;
    void ClearRequests();

private:
    LoopbackReply Serve(const LoopbackRequest& request);
    bool WaitOrStop(std::chrono::milliseconds delay);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _stopping = false;
    std::map<std::pair<std::string, std::string>, LoopbackHandler> _routes;
    std::vector<LoopbackRequest> _requests;
};

}  // namespace tindrel::testing
