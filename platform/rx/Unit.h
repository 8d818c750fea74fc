#pragma once

namespace tindrel::rx {

// The value of a stream that only says "it happened" (a click, a reset, a tick).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace tindrel::rx
