#pragma once

#include <string_view>

namespace tindrel::Menu::MenuWindows {

// The menu's windows that the start-up flow opens, by their class names.
inline constexpr std::string_view SplashScreenWindow = "SplashScreenWindow";
inline constexpr std::string_view PrivacyPolicyWindow = "PrivacyPolicyWindow";
inline constexpr std::string_view NotificationWindow = "NotificationWindow";

}  // namespace tindrel::Menu::MenuWindows
