#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// Minimal: completed by the save document work.
// What a saved coach was doing.
enum class ECardActivity : int32_t {
    None = 0,
    Active = 1,
    Cooldown = 2,
    Free = 3,
};

template <>
struct json::EnumRange<ECardActivity> {
    static constexpr ECardActivity First = ECardActivity::None;
    static constexpr ECardActivity Last = ECardActivity::Free;
};

}  // namespace tindrel
