#pragma once

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/AchievementsReply.h"
#include "webapi/records/AdventureMapLevelUpReply.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/ApplicationSettingsReply.h"
#include "webapi/records/AuthorizationReply.h"
#include "webapi/records/AvailableMembershipsReply.h"
#include "webapi/records/BuyProductReply.h"
#include "webapi/records/ClientActualVersionReply.h"
#include "webapi/records/CompleteAchievementReply.h"
#include "webapi/records/CompletedAchievementsReply.h"
#include "webapi/records/CompletedTasksReply.h"
#include "webapi/records/DepositFromSiteToGameReply.h"
#include "webapi/records/DeviceAuthorizationReply.h"
#include "webapi/records/ExchangeCompleteReply.h"
#include "webapi/records/ExchangeHardToValtorReply.h"
#include "webapi/records/ExchangeReply.h"
#include "webapi/records/GetAdventureMapStatsReply.h"
#include "webapi/records/GetCardsReply.h"
#include "webapi/records/GetJackpotPoolReply.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"
#include "webapi/records/GetLootboxesInfoReply.h"
#include "webapi/records/GetNicknameChangePriceReply.h"
#include "webapi/records/GetOffersAndBonusesReply.h"
#include "webapi/records/GetReferralListReply.h"
#include "webapi/records/GetSiteBalanceReply.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"
#include "webapi/records/KeepAliveReply.h"
#include "webapi/records/LeaderboardReply.h"
#include "webapi/records/NicknameChangeReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/records/PreviousTournamentStatsReply.h"
#include "webapi/records/RefuseOfferReply.h"
#include "webapi/records/RegisterReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/records/SaveProgressReply.h"
#include "webapi/records/SaveTutorialProgressReply.h"
#include "webapi/records/ScoreShareReply.h"
#include "webapi/records/SetReferrerReply.h"
#include "webapi/records/SpinReply.h"
#include "webapi/records/SpinStatsReply.h"
#include "webapi/records/TaskCompleteReply.h"
#include "webapi/records/TasksReply.h"
#include "webapi/records/TimeReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/records/UnlinkDeviceReply.h"
#include "webapi/records/UpgradeCardReply.h"

namespace tindrel {

// The client's callback set: one operation per reply, called on the main thread
// once the exchange has finished. The reply is never absent: fields the backend
// did not send hold their defaults. Only the time reply comes without a code.
class IWebCallbacks {
public:
    virtual ~IWebCallbacks() = default;

    virtual void OnAuthorization(const AuthorizationReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnTokenValidation(const TokenValidationReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnTaskList(const TasksReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnCompletedTasks(const CompletedTasksReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnExchange(const ExchangeReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnExchangeComplete(const ExchangeCompleteReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSpin(const SpinReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnDeviceAuthorization(const DeviceAuthorizationReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnCompleteAchievement(const CompleteAchievementReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSpinRewards(const SpinStatsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnAchievements(const AchievementsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnExchangeHardToValtor(const ExchangeHardToValtorReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnCompletedAchievements(const CompletedAchievementsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnTime(const TimeReply& reply) = 0;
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
    virtual void OnRetrieveProgress(const RetrieveProgressReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetAdventureMapStats(const GetAdventureMapStatsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnAdventureMapLevelUp(const AdventureMapLevelUpReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetAvailableMemberships(const AvailableMembershipsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetPreviousTournamentStats(const PreviousTournamentStatsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnRefuseOffer(const RefuseOfferReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetOffersAndBonuses(const GetOffersAndBonusesReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnUnlinkDevice(const UnlinkDeviceReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetCards(const GetCardsReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnUpgradeCard(const UpgradeCardReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetLootboxesInfo(const GetLootboxesInfoReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnOpenLootbox(const OpenLootboxReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetSiteBalance(const GetSiteBalanceReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnApplicationInitialization(const ApplicationInitializationReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetJackpotPool(const GetJackpotPoolReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetReferralList(const GetReferralListReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnBuyProduct(const BuyProductReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnGetNicknameChangePrice(const GetNicknameChangePriceReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnSetReferrer(const SetReferrerReply& reply, ValtorApiErrorCode errorCode) = 0;
};

}  // namespace tindrel
