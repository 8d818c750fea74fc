#pragma once

namespace tindrel {

// Whether the jackpot spin landed on the jackpot; heard by the jackpot spin element.
struct SignalGetJackpotValue {
    bool IsJackpot = false;

    SignalGetJackpotValue() = default;
    explicit SignalGetJackpotValue(bool isJackpot) : IsJackpot(isJackpot) {}
};

}  // namespace tindrel
