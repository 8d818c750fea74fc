#pragma once

#include <any>
#include <string>
#include <vector>

#include "webapi/catalogue/ITestWebCallbacks.h"

namespace tindrel::testing {

// A callback set that records every call: which operation, with which code and
// a copy of the reply. A test may extend it to look at the client during a call.
class RecordingWebCallbacks : public ITestWebCallbacks {
public:
    struct Call {
        std::string Callback;
        ValtorApiErrorCode Code;
        bool HasCode = true;
        std::any Reply;
    };

    std::vector<Call> Calls;

    // The reply of the last call, as its record type.
    template <class Reply>
    const Reply& Last() const { return std::any_cast<const Reply&>(Calls.back().Reply); }

    void OnAuthorization(const AuthorizationReply& reply, ValtorApiErrorCode errorCode) override;
    void OnTokenValidation(const TokenValidationReply& reply, ValtorApiErrorCode errorCode) override;
    void OnTaskList(const TasksReply& reply, ValtorApiErrorCode errorCode) override;
    void OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) override;
    void OnCompletedTasks(const CompletedTasksReply& reply, ValtorApiErrorCode errorCode) override;
    void OnExchange(const ExchangeReply& reply, ValtorApiErrorCode errorCode) override;
    void OnExchangeComplete(const ExchangeCompleteReply& reply, ValtorApiErrorCode errorCode) override;
    void OnSpin(const SpinReply& reply, ValtorApiErrorCode errorCode) override;
    void OnDeviceAuthorization(const DeviceAuthorizationReply& reply, ValtorApiErrorCode errorCode) override;
    void OnCompleteAchievement(const CompleteAchievementReply& reply, ValtorApiErrorCode errorCode) override;
    void OnSpinRewards(const SpinStatsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnAchievements(const AchievementsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnExchangeHardToValtor(const ExchangeHardToValtorReply& reply, ValtorApiErrorCode errorCode) override;
    void OnCompletedAchievements(const CompletedAchievementsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnTime(const TimeReply& reply) override;
    void OnKeepAlive(const KeepAliveReply& reply, ValtorApiErrorCode errorCode) override;
    void OnClientActualVersion(const ClientActualVersionReply& reply, ValtorApiErrorCode errorCode) override;
    void OnNicknameChange(const NicknameChangeReply& reply, ValtorApiErrorCode errorCode) override;
    void OnScoreShare(const ScoreShareReply& reply, ValtorApiErrorCode errorCode) override;
    void OnLeaderboard(const LeaderboardReply& reply, ValtorApiErrorCode errorCode) override;
    void OnHardCurrencyLeaderboard(const HardCurrencyLeaderboardReply& reply, ValtorApiErrorCode errorCode) override;
    void OnDepositFromSiteToGame(const DepositFromSiteToGameReply& reply, ValtorApiErrorCode errorCode) override;
    void OnRegister(const RegisterReply& reply, ValtorApiErrorCode errorCode) override;
    void OnApplicationSettings(const ApplicationSettingsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnSaveProgress(const SaveProgressReply& reply, ValtorApiErrorCode errorCode) override;
    void OnSaveTutorialProgress(const SaveTutorialProgressReply& reply, ValtorApiErrorCode errorCode) override;
    void OnRetrieveProgress(const RetrieveProgressReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetAdventureMapStats(const GetAdventureMapStatsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnAdventureMapLevelUp(const AdventureMapLevelUpReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetAvailableMemberships(const AvailableMembershipsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetPreviousTournamentStats(const PreviousTournamentStatsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnRefuseOffer(const RefuseOfferReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetOffersAndBonuses(const GetOffersAndBonusesReply& reply, ValtorApiErrorCode errorCode) override;
    void OnUnlinkDevice(const UnlinkDeviceReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetCards(const GetCardsReply& reply, ValtorApiErrorCode errorCode) override;
    void OnUpgradeCard(const UpgradeCardReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetLootboxesInfo(const GetLootboxesInfoReply& reply, ValtorApiErrorCode errorCode) override;
    void OnOpenLootbox(const OpenLootboxReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetSiteBalance(const GetSiteBalanceReply& reply, ValtorApiErrorCode errorCode) override;
    void OnApplicationInitialization(const ApplicationInitializationReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetJackpotPool(const GetJackpotPoolReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetReferralList(const GetReferralListReply& reply, ValtorApiErrorCode errorCode) override;
    void OnBuyProduct(const BuyProductReply& reply, ValtorApiErrorCode errorCode) override;
    void OnGetNicknameChangePrice(const GetNicknameChangePriceReply& reply, ValtorApiErrorCode errorCode) override;
    void OnSetReferrer(const SetReferrerReply& reply, ValtorApiErrorCode errorCode) override;
    void OnFailed(const FailedReply& reply, ValtorApiErrorCode errorCode) override;
    void OnFailNext() override;
};

}  // namespace tindrel::testing
