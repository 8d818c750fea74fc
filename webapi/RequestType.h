/*
 * Numbers the kinds of backend request and tells the JSON layer which of those numbers exist. The
 * enum and its EnumRange specialization must change together, because the range names the last
 * member explicitly.
 */
#pragma once

#include <string_view>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The backend's request types. The numbers are stored with queued requests, so
// they never change; 16 has no request.
enum class RequestType {
    Authorization = 0,
    Register = 1,
    TaskList = 2,
    TaskComplete = 3,
    CompletedTasks = 4,
    TokenValidation = 5,
    FailedRequest = 6,
    FailNext = 7,
    Exchange = 8,
    ExchangeComplete = 9,
    Spin = 10,
    DeviceAuthorization = 11,
    CompleteAchievement = 12,
    SpinRewards = 13,
    Achievements = 14,
    ExchangeHardToValtor = 15,
    // Follows 15 directly; Has() below excludes the number skipped here.
    CompletedAchievements = 17,
    Time = 18,
    ClientAcutalVersion = 19,
    ChangeNickname = 20,
    ShareScore = 21,
    Leaderboard = 22,
    HardCurrencyLeaderboard = 23,
    DepositFromSiteToGame = 24,
    ApplicationSettings = 25,
    SaveProgress = 26,
    SaveTutorialProgress = 27,
    RetrieveProgress = 28,
    GetAdventureMapStats = 29,
    AdventureMapLevelUp = 30,
    GetAvailableMemberships = 31,
    GetPreviousTournamentStats = 32,
    RefuseOffer = 33,
    GetOffersAndBonuses = 34,
    KeepAlive = 35,
    UnlinkDevice = 36,
    GetCards = 37,
    UpgradeCard = 38,
    GetUsualLootboxUpdateAt = 39,
    GetLootboxesInfo = 40,
    OpenLootbox = 41,
    GetSiteBalance = 42,
    ApplicationInitialization = 43,
    GetJackpotPool = 44,
    GetJackpotWinnersInfo = 45,
    GetReferralsList = 46,
    BuyProduct = 47,
    GetNicknameChangePrice = 48,
    SetReferrer = 49,
};

// A new request after 49 must also move Last, or it falls outside the declared range.
template <>
struct json::EnumRange<RequestType> {
    static constexpr RequestType First = RequestType::Authorization;
    static constexpr RequestType Last = RequestType::SetReferrer;
    // Tests only the gap: 15 and 17 give true and 16 gives false, but 50 would also give true. The
    // outer bounds come from First and Last.
    static constexpr bool Has(RequestType type) { return static_cast<int>(type) != 16; }
};

}  // namespace tindrel
