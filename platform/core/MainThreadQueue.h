#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tindrel::core {

// Work handed in from any thread and run later on the main thread, in the
// order it was posted, when the main thread calls RunPending (from a frame
// hook or a pump). The game's services are single-threaded; this is how an
// outside SDK's callbacks reach them.
class MainThreadQueue {
public:
    // `tag` names the owner in the log when a piece of work fails.
    explicit MainThreadQueue(std::string tag) : _tag(std::move(tag)) {}
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread.
    void Post(std::function<void()> work);
    // The main thread: runs what was posted before the call (work posted while
    // it runs waits for the next call). A failing piece is logged and the rest
    // still run. Returns how many ran.
    std::size_t RunPending();
    std::size_t PendingCount() const;

private:
    std::string _tag;
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
    bool _draining = false;  // main thread only
};

}  // namespace tindrel::core
