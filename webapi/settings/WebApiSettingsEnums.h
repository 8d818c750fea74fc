#pragma once

namespace tindrel {

// Which of a domain row's three backends the build talks to.
enum class LaunchType {
    Production = 0,
    Develop = 1,
    Test = 2,
};

// The platform whose domain row is used; a setting of the build, not detected.
enum class EPlatformType {
    Android = 0,
    iOS = 1,
};

}  // namespace tindrel
