#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// Which part of a parameter a skill's delta goes to.
enum class EOperationType : int32_t {
    Add = 0,
    Multiply = 1,
};

template <>
struct json::EnumRange<EOperationType> {
    static constexpr EOperationType First = EOperationType::Add;
    static constexpr EOperationType Last = EOperationType::Multiply;
};

}  // namespace tindrel
