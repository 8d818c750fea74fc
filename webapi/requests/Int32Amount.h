#pragma once

#include <cstdint>
#include <string_view>

namespace tindrel {

// The backend's amount fields are 32-bit; a larger amount must not wrap into a
// different (even negative) one, so it is refused with ArgumentOutOfRangeException.
std::int32_t ToInt32Amount(std::int64_t amount, std::string_view paramName);

}  // namespace tindrel
