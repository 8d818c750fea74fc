/*
 * Defines where the web client delivers the outcome of its requests, one pure virtual operation
 * per kind of reply. An implementer should read the code before relying on the record, and copy
 * what it needs beyond the call, since records come by reference. ValtorApiManager is the game's
 * implementation: it hands itself to the client in its Initialize and turns most calls into
 * signals. Some answers reach it without an exchange, because it calls its own operations with an
 * empty record when a request cannot be sent. ITestWebCallbacks extends the set for the test
 * requests.
 */
#pragma once

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/records/AchievementsReply.h"
#include "backend/client/records/AdventureMapLevelUpReply.h"
#include "backend/client/records/ApplicationInitializationReply.h"
#include "backend/client/records/ApplicationSettingsReply.h"
#include "backend/client/records/AuthorizationReply.h"
#include "backend/client/records/AvailableMembershipsReply.h"
#include "backend/client/records/BuyProductReply.h"
#include "backend/client/records/ClientActualVersionReply.h"
#include "backend/client/records/CompleteAchievementReply.h"
#include "backend/client/records/CompletedAchievementsReply.h"
#include "backend/client/records/CompletedTasksReply.h"
#include "backend/client/records/DepositFromSiteToGameReply.h"
#include "backend/client/records/DeviceAuthorizationReply.h"
#include "backend/client/records/ExchangeCompleteReply.h"
#include "backend/client/records/ExchangeHardToValtorReply.h"
#include "backend/client/records/ExchangeReply.h"
#include "backend/client/records/GetAdventureMapStatsReply.h"
#include "backend/client/records/GetCardsReply.h"
#include "backend/client/records/GetJackpotPoolReply.h"
#include "backend/client/records/GetJackpotWinnersInfoReply.h"
#include "backend/client/records/GetLootboxesInfoReply.h"
#include "backend/client/records/GetNicknameChangePriceReply.h"
#include "backend/client/records/GetOffersAndBonusesReply.h"
#include "backend/client/records/GetReferralListReply.h"
#include "backend/client/records/GetSiteBalanceReply.h"
#include "backend/client/records/GetUsualLootboxUpdateAtReply.h"
#include "backend/client/records/HardCurrencyLeaderboardReply.h"
#include "backend/client/records/KeepAliveReply.h"
#include "backend/client/records/LeaderboardReply.h"
#include "backend/client/records/NicknameChangeReply.h"
#include "backend/client/records/OpenLootboxReply.h"
#include "backend/client/records/PreviousTournamentStatsReply.h"
#include "backend/client/records/RefuseOfferReply.h"
#include "backend/client/records/RegisterReply.h"
#include "backend/client/records/RetrieveProgressReply.h"
#include "backend/client/records/SaveProgressReply.h"
#include "backend/client/records/SaveTutorialProgressReply.h"
#include "backend/client/records/ScoreShareReply.h"
#include "backend/client/records/SetReferrerReply.h"
#include "backend/client/records/SpinReply.h"
#include "backend/client/records/SpinStatsReply.h"
#include "backend/client/records/TaskCompleteReply.h"
#include "backend/client/records/TasksReply.h"
#include "backend/client/records/TimeReply.h"
#include "backend/client/records/TokenValidationReply.h"
#include "backend/client/records/UnlinkDeviceReply.h"
#include "backend/client/records/UpgradeCardReply.h"

namespace tindrel {

// The client's callback set: one operation per reply, called on the main thread
// once the exchange has finished. The reply is never absent: fields the backend
// did not send hold their defaults. Only the time reply comes without a code.
class IWebCallbacks {
public:
    virtual ~IWebCallbacks() = default;

    // The record holds profile data and the code tells whether the login worked; ValtorApiManager
    // passes both on in one signal, so a failed login is announced there as well.
    virtual void OnAuthorization(const AuthorizationReply& reply, ValtorApiErrorCode errorCode) = 0;
    // ValtorApiManager does not report the code NoToken as an error: it starts the device login
    // instead, whose outcome then arrives in OnDeviceAuthorization.
    virtual void OnTokenValidation(const TokenValidationReply& reply, ValtorApiErrorCode errorCode) = 0;
    // A successful list makes ValtorApiManager ask for the completed tasks, so OnCompletedTasks
    // follows from this call.
    virtual void OnTaskList(const TasksReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnCompletedTasks(const CompletedTasksReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnExchange(const ExchangeReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnExchangeComplete(const ExchangeCompleteReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSpin(const SpinReply& reply, ValtorApiErrorCode errorCode) = 0;
    // Can come with NoDeviceId and an empty record when the device identifier could not be read;
    // no request has been sent then.
    virtual void OnDeviceAuthorization(const DeviceAuthorizationReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnCompleteAchievement(const CompleteAchievementReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSpinRewards(const SpinStatsReply& reply, ValtorApiErrorCode errorCode) = 0;
    // First half of a pair: on success ValtorApiManager asks for the completed achievements next,
    // and AchievementManager starts watching counters once that second list is in.
    virtual void OnAchievements(const AchievementsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnExchangeHardToValtor(const ExchangeHardToValtorReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnCompletedAchievements(const CompletedAchievementsReply& reply, ValtorApiErrorCode errorCode) = 0;
    // The time is in milliseconds, and failure shows in the value itself: TimeProvider takes 0 or
    // less as no answer and keeps its own count.
    virtual void OnTime(const TimeReply& reply) = 0;
    // ValtorApiManager does not read the record; it reduces the call to success or failure, which
    // KeepAliveService counts.
    virtual void OnKeepAlive(const KeepAliveReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnClientActualVersion(const ClientActualVersionReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnNicknameChange(const NicknameChangeReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnScoreShare(const ScoreShareReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnLeaderboard(const LeaderboardReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnHardCurrencyLeaderboard(const HardCurrencyLeaderboardReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnDepositFromSiteToGame(const DepositFromSiteToGameReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnRegister(const RegisterReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnApplicationSettings(const ApplicationSettingsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSaveProgress(const SaveProgressReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSaveTutorialProgress(const SaveTutorialProgressReply& reply, ValtorApiErrorCode errorCode) = 0;
    // Carries the user's progress and the tutorial's together. One such call can serve several
    // asks, because ValtorApiManager sends no second request while one is out.
    virtual void OnRetrieveProgress(const RetrieveProgressReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetAdventureMapStats(const GetAdventureMapStatsReply& reply, ValtorApiErrorCode errorCode) = 0;
    // The record's reward is published as an opened chest, after the level-up itself.
    virtual void OnAdventureMapLevelUp(const AdventureMapLevelUpReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetAvailableMemberships(const AvailableMembershipsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetPreviousTournamentStats(const PreviousTournamentStatsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnRefuseOffer(const RefuseOfferReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetOffersAndBonuses(const GetOffersAndBonusesReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnUnlinkDevice(const UnlinkDeviceReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetCards(const GetCardsReply& reply, ValtorApiErrorCode errorCode) = 0;
    // ValtorApiManager does not read the record: success or failure is the whole answer here.
    virtual void OnUpgradeCard(const UpgradeCardReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetLootboxesInfo(const GetLootboxesInfoReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnOpenLootbox(const OpenLootboxReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetSiteBalance(const GetSiteBalanceReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnApplicationInitialization(const ApplicationInitializationReply& reply, ValtorApiErrorCode errorCode) = 0;
    // ValtorApiManager publishes only a success; a failed fetch fires no signal.
    virtual void OnGetJackpotPool(const GetJackpotPoolReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetReferralList(const GetReferralListReply& reply, ValtorApiErrorCode errorCode) = 0;
    // ValtorApiManager puts the product type and parameter into its signals from its own note of
    // the purchase, so it allows one purchase in flight at a time.
    virtual void OnBuyProduct(const BuyProductReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetNicknameChangePrice(const GetNicknameChangePriceReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSetReferrer(const SetReferrerReply& reply, ValtorApiErrorCode errorCode) = 0;
};

}  // namespace tindrel
