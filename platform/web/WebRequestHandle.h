#pragma once

#include <memory>

namespace tindrel::web {

// Shared between a transport and the handles it gave out; main thread only.
struct WebExchangeState {
    bool Cancelled = false;
    bool Finished = false;
};

// What Send gives back at once. Dropping it does not cancel: an exchange runs to its
// completion unless Cancel is called.
class WebRequestHandle {
public:
    WebRequestHandle() = default;
    explicit WebRequestHandle(std::shared_ptr<WebExchangeState> state);

    // The completion will not be called. Does nothing once the exchange has finished.
    void Cancel();
    // Sent and neither completed nor cancelled.
    bool IsPending() const;

private:
    std::shared_ptr<WebExchangeState> _state;
};

}  // namespace tindrel::web
