#pragma once

#include "platform/web/IBlockingWebTransport.h"

namespace tindrel::web {

// One easy transfer per call, on the calling thread. Writes nothing to the log: the
// remote log sender uses it for every log line, and a line per send would feed itself.
class CurlBlockingWebTransport final : public IBlockingWebTransport {
public:
    CurlBlockingWebTransport();

    WebResult SendAndWait(const WebRequest& request) override;
};

}  // namespace tindrel::web
