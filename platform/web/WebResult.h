#pragma once

#include <cstddef>
#include <string>

namespace tindrel::web {

// The largest reply body a transfer reads; a longer one is cut off and ends as a
// network error. The backend's largest replies (configs, saved progress) are a small
// fraction of it.
inline constexpr std::size_t MaxReplyBytes = 4u * 1024u * 1024u;

// How one exchange ended. A network error (no connection, refused URL, dropped
// connection, time-out, a reply longer than MaxReplyBytes) has no reply: status 0 and
// an empty body. An HTTP error is a reply with status 400 or above; its body is kept,
// since the backend puts its result code there.
struct WebResult {
    bool IsNetworkError = false;
    bool IsHttpError = false;
    long StatusCode = 0;
    std::string Body;
    // Why it failed, for the caller's own handling; empty on success.
    std::string Error;
};

}  // namespace tindrel::web
