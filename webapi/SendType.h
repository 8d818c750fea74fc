#pragma once

namespace tindrel {

// HTTP methods as the backend client names them; only Get and Put are sent.
enum class SendType {
    Delete = 0,
    Get = 1,
    Head = 2,
    Post = 3,
    Put = 4,
};

}  // namespace tindrel
