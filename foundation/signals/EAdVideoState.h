#pragma once

#include <cstdint>

namespace tindrel {

// Where a rewarded video stands.
enum class EAdVideoState : int32_t {
    None = 0,
    Fail = 1,
    Loaded = 2,
    OpenFail = 3,
    Open = 4,
    Close = 5,
    Complete = 6,
};

}  // namespace tindrel
