#pragma once

#include "platform/web/WebRequest.h"
#include "platform/web/WebResult.h"

namespace tindrel::web {

// A send that waits for its reply, for worker threads only (the remote log sender):
// the main thread never waits on the network. Same URL policy and options as the
// frame transport; safe to call from several threads at once.
class IBlockingWebTransport {
public:
    virtual ~IBlockingWebTransport() = default;

    virtual WebResult SendAndWait(const WebRequest& request) = 0;
};

}  // namespace tindrel::web
