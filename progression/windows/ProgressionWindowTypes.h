#pragma once

#include <string_view>

namespace tindrel::ProgressionWindowTypes {

// The windows the progression rules open or queue, by their class names.
inline constexpr std::string_view CardInfoWindow = "CardInfoWindow";
inline constexpr std::string_view CardLevelUpWindow = "CardLevelUpWindow";
inline constexpr std::string_view NotEnoughScienceWindow = "NotEnoughScienceWindow";
inline constexpr std::string_view WaitingWindow = "WaitingWindow";
inline constexpr std::string_view ContentUnlockedWindow = "ContentUnlockedWindow";
inline constexpr std::string_view LootboxInfoWindow = "LootboxInfoWindow";
inline constexpr std::string_view AnimationLootboxOpenWindow = "AnimationLootboxOpenWindow";

}  // namespace tindrel::ProgressionWindowTypes
