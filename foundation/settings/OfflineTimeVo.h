#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// The stored leave time, kept as two halves in two JSON members.
struct OfflineTimeVo {
    std::string str1;
    std::string str2;

    // For the store's reader, which fills the halves.
    OfflineTimeVo() = default;
    // str1 gets the first length / 2 characters (rounded down), str2 the rest.
    explicit OfflineTimeVo(const std::string& time)
        : str1(time.substr(0, time.size() / 2)), str2(time.substr(time.size() / 2)) {}

    // The text it was built with.
    std::string GetTime() const { return str1 + str2; }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("str1", &OfflineTimeVo::str1), json::Field("str2", &OfflineTimeVo::str2));
    }
};

}  // namespace tindrel
