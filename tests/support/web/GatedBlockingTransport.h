#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/web/IBlockingWebTransport.h"

namespace tindrel::testing {

// A blocking transport (the remote log sender's) that records every request;
// while closed, a send waits until the gate opens, so
// a test holds a batch in flight. Answers with the status it is given.
class GatedBlockingTransport final : public web::IBlockingWebTransport {
public:
    web::WebResult SendAndWait(const web::WebRequest& request) override {
        std::unique_lock lock(_mutex);
        _requests.push_back(request);
        _arrived.notify_all();
        _open.wait(lock, [this] { return _isOpen; });
        web::WebResult result;
        result.IsNetworkError = Fail;
        result.StatusCode = Fail ? 0 : 200;
        return result;
    }
    void Close() {
        std::lock_guard lock(_mutex);
        _isOpen = false;
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _isOpen = true;
        }
        _open.notify_all();
    }
    void WaitForRequests(std::size_t count) {
        std::unique_lock lock(_mutex);
        _arrived.wait(lock, [&] { return _requests.size() >= count; });
    }
    std::vector<web::WebRequest> Sent() {
        std::lock_guard lock(_mutex);
        return _requests;
    }

    bool Fail = false;

private:
    std::mutex _mutex;
    std::condition_variable _open;
    std::condition_variable _arrived;
    std::vector<web::WebRequest> _requests;
    bool _isOpen = true;
};

}  // namespace tindrel::testing
