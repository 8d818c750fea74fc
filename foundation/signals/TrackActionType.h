#pragma once

#include <cstdint>

namespace tindrel {

enum class TrackActionType : int32_t {
    None = 0,
    Add = 1,
    Remove = 2,
};

}  // namespace tindrel
