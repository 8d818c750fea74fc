#pragma once

#include "platform/web/WebRequest.h"
#include "platform/web/WebRequestHandle.h"
#include "platform/web/WebResult.h"

#include <cstddef>
#include <functional>

namespace tindrel::web {

using WebCompletion = std::function<void(const WebResult&)>;

// The frame loop's web transport. Everything runs on the main thread: Send starts an
// exchange and returns at once, never calling the completion itself; Update, called
// once a frame, delivers the exchanges that finished since, in the order they
// finished. A completion that throws is logged and the others still run.
class IWebRequestService {
public:
    virtual ~IWebRequestService() = default;

    virtual WebRequestHandle Send(WebRequest request, WebCompletion completion) = 0;
    virtual void Update() = 0;
    // Exchanges sent and not yet completed or cancelled.
    virtual std::size_t PendingCount() const = 0;
};

}  // namespace tindrel::web
