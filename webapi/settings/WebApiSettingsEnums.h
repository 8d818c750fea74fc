#pragma once

#include "platform/json/EnumRange.h"

namespace tindrel {

// Which of a domain row's three backends the build talks to.
enum class LaunchType {
    Production = 0,
    Develop = 1,
    Test = 2,
};

template <>
struct json::EnumRange<LaunchType> {
    static constexpr LaunchType First = LaunchType::Production;
    static constexpr LaunchType Last = LaunchType::Test;
};

// The platform whose domain row is used; a setting of the build, not detected.
enum class EPlatformType {
    Android = 0,
    iOS = 1,
};

template <>
struct json::EnumRange<EPlatformType> {
    static constexpr EPlatformType First = EPlatformType::Android;
    static constexpr EPlatformType Last = EPlatformType::iOS;
};

}  // namespace tindrel
