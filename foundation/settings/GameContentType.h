/*
 * Numbers the unlockable features without gaps from 0 to 20 and gives the JSON layer those bounds.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The features that open as the player levels up.
enum class GameContentType : int32_t {
    None = 0,
    MewBonus = 1,
    Quests = 2,
    Spin = 3,
    Withdrawal = 4,
    // An intro's number can't be worked out from its feature: WithdrawalIntro is Withdrawal + 1,
    // but LeaderboardIntro is Leaderboard - 1.
    WithdrawalIntro = 5,
    LeaderboardIntro = 6,
    Leaderboard = 7,
    TournamentIntro = 8,
    Tournament = 9,
    InAppShop = 10,
    Referrals = 11,
    ReferralsIntro = 12,
    Shop = 13,
    SpeedBoost = 14,
    Map = 15,
    Pollfish = 16,
    CoachIntro = 17,
    ActiveBonuses = 18,
    Coach = 19,
    Surveys = 20,
};

template <>
struct json::EnumRange<GameContentType> {
    static constexpr GameContentType First = GameContentType::None;
    // Must name the highest value; a feature numbered 21 would have to replace Surveys here.
    static constexpr GameContentType Last = GameContentType::Surveys;
};

}  // namespace tindrel
