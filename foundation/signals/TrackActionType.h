#pragma once

#include <cstdint>

namespace tindrel {

// What happened to a unit on the track: added or removed.
enum class TrackActionType : int32_t {
    None = 0,
    Add = 1,
    Remove = 2,
};

}  // namespace tindrel
