#pragma once

#include <string_view>

namespace tindrel::ProgressionWindowTypes {

// The windows the card, coach, science and content rules open or queue, by their class names.
inline constexpr std::string_view CardInfoWindow = "CardInfoWindow";
inline constexpr std::string_view CardLevelUpWindow = "CardLevelUpWindow";
inline constexpr std::string_view NotEnoughScienceWindow = "NotEnoughScienceWindow";
inline constexpr std::string_view WaitingWindow = "WaitingWindow";
inline constexpr std::string_view ContentUnlockedWindow = "ContentUnlockedWindow";

}  // namespace tindrel::ProgressionWindowTypes
