#pragma once

#include <cstdint>

namespace tindrel {

// Minimal: completed by the save document work.
// What a saved coach was doing.
enum class ECardActivity : int32_t {
    None = 0,
    Active = 1,
    Cooldown = 2,
    Free = 3,
};

}  // namespace tindrel
