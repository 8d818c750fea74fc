#pragma once

#include <cstdint>
#include <string_view>

namespace tindrel::ui {

// A hash of a name that is the same on every run and platform (FNV-1a), for
// ids that assets and code compute on their own and must agree on.
constexpr uint32_t StableNameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace tindrel::ui
