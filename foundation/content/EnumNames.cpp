/*
 * Turns enumeration values into text for messages. Apart from BoxType, which goes through
 * EnumName, each overload passes a list of names to Named, which uses the value's number as a
 * position in that list and falls back to the number itself.
 */
#include "foundation/content/EnumNames.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "foundation/utils/EnumValues.h"

namespace tindrel {

namespace {

// Names of an enumeration numbered 0, 1, 2, ... in order.
template <class Enum>
std::string Named(Enum value, std::initializer_list<std::string_view> names) {
    const auto number = static_cast<std::underlying_type_t<Enum>>(value);
    // Valid positions run from 0 to names.size() - 1. With AuraType's two names, 1 gives "Income",
    // while 2 falls through and gives "2".
    if (number >= 0 && static_cast<std::size_t>(number) < names.size()) {
        return std::string(*(names.begin() + number));
    }
    return std::to_string(number);
}

}  // namespace

std::string NameOf(BoxType value) { return EnumName(value); }

// The names here and below must stay in the order of the enumeration's numbers: an enumerator
// inserted in the middle without its name shifts every later one to a wrong name, with no compile
// error.
std::string NameOf(AuraType value) { return Named(value, {"SpeedBoost", "Income"}); }

std::string NameOf(ECardRarity value) { return Named(value, {"Common", "Rare", "Epic"}); }

std::string NameOf(ELootboxRewardType value) { return Named(value, {"None", "Science", "Hard", "Card", "Jackpot"}); }

std::string NameOf(EParameterType value) {
    return Named(value, {"Speed", "Income", "CatShopDiscount", "OfflineEarning", "TrackEarningCritAmount",
                         "TrackEarningCritChance", "MapLocationIncomeEarning", "AdditionalHangars"});
}

std::string NameOf(StatusType value) {
    return Named(value, {"SilverTrial", "Standart", "Silver", "Gold", "Platinum", "WeeklySilver"});
}

std::string NameOf(GameContentType value) {
    return Named(value, {"None", "MewBonus", "Quests", "Spin", "Withdrawal", "WithdrawalIntro", "LeaderboardIntro",
                         "Leaderboard", "TournamentIntro", "Tournament", "InAppShop", "Referrals", "ReferralsIntro", "Shop",
                         "SpeedBoost", "Map", "Pollfish", "CoachIntro", "ActiveBonuses", "Coach", "Surveys"});
}

std::string NameOf(ESpinType value) { return Named(value, {"Ads", "Hard", "Gold"}); }

}  // namespace tindrel
