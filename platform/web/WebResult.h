#pragma once

#include <string>

namespace tindrel::web {

// How one exchange ended. A network error (no connection, refused URL, dropped
// connection, time-out) has no reply: status 0 and an empty body. An HTTP error is a
// reply with status 400 or above; its body is kept, since the backend puts its result
// code there.
struct WebResult {
    bool IsNetworkError = false;
    bool IsHttpError = false;
    long StatusCode = 0;
    std::string Body;
    // Why it failed, for the caller's own handling; empty on success.
    std::string Error;
};

}  // namespace tindrel::web
