#pragma once

namespace tindrel {

// True when a screen starts showing the jackpot pool, false when it stops.
struct SignalGetJackpotPool {
    bool isListen = false;

    SignalGetJackpotPool() = default;
    explicit SignalGetJackpotPool(bool isListen) : isListen(isListen) {}
};

}  // namespace tindrel
