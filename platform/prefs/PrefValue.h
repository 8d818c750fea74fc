#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tindrel::prefs {

// One stored preference: exactly one of the three kinds the game reads and writes.
// The alternative order is also the kind number the file store writes.
using PrefValue = std::variant<std::string, int32_t, float>;

}  // namespace tindrel::prefs
