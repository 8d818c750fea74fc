#pragma once

namespace tindrel {

struct SignalGetJackpotValue {
    bool IsJackpot = false;

    SignalGetJackpotValue() = default;
    explicit SignalGetJackpotValue(bool isJackpot) : IsJackpot(isJackpot) {}
};

}  // namespace tindrel
