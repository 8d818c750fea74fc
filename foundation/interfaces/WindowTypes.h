/*
 * Gives the windows' class names one shared spelling as compile-time constants, so a mistyped name
 * fails to compile instead of naming no window. They view string literals and stay valid for the
 * whole program. IPopUpQueueService::AddPopUp takes a std::string, to which a string_view does not
 * convert implicitly, so callers build one explicitly.
 */
#pragma once

#include <string_view>

namespace tindrel::WindowTypes {

// The windows the economy opens or queues, by their class names.
inline constexpr std::string_view SignalUnlockedWindow = "SignalUnlockedWindow";
inline constexpr std::string_view LevelUpWindow = "LevelUpWindow";
inline constexpr std::string_view NotEnoughCashWindow = "NotEnoughCashWindow";
inline constexpr std::string_view FreeUpgradeWindow = "FreeUpgradeWindow";
inline constexpr std::string_view MewBonusWindow = "MewBonusWindow";
inline constexpr std::string_view LocationInfoWindow = "LocationInfoWindow";
inline constexpr std::string_view LevelLocationsWindow = "LevelLocationsWindow";
inline constexpr std::string_view LevelLocationConfirmWindow = "LevelLocationConfirmWindow";
inline constexpr std::string_view CongratulationWindow = "CongratulationWindow";
inline constexpr std::string_view OfflineEarningsWindow = "OfflineEarningsWindow";

}  // namespace tindrel::WindowTypes
