#pragma once

namespace tindrel {

// The outcome of a keep-alive ping.
struct SignalKeepAlive {
    bool IsServerEnable = false;

    SignalKeepAlive() = default;
    explicit SignalKeepAlive(bool isServerEnable) : IsServerEnable(isServerEnable) {}
};

}  // namespace tindrel
