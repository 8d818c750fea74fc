#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tindrel::localbackend {

// The HTTP server's connection threads: one per connection being served,
// started as connections come and kept for the next, up to a bound. A
// connection that finds every thread taken waits for one, and `makeRoom` is
// asked to close a connection that only idles, so the wait is short.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    ConnectionThreads(std::size_t maxThreads, std::function<void()> makeRoom)
        : _maxThreads(maxThreads), _makeRoom(std::move(makeRoom)) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    // Lets the connections being served finish, then joins every thread.
    void shutdown() override;

private:
    void Work();

    const std::size_t _maxThreads;
    std::function<void()> _makeRoom;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _waiting = 0;
    bool _stopping = false;
};

}  // namespace tindrel::localbackend
