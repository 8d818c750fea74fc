#include "tests/support/webapi/RecordingWebCallbacks.h"

namespace tindrel::testing {

void RecordingWebCallbacks::OnAuthorization(const AuthorizationReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnAuthorization", errorCode, true, reply});
}

void RecordingWebCallbacks::OnTokenValidation(const TokenValidationReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnTokenValidation", errorCode, true, reply});
}

void RecordingWebCallbacks::OnTaskList(const TasksReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnTaskList", errorCode, true, reply});
}

void RecordingWebCallbacks::OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnTaskComplete", errorCode, true, reply});
}

void RecordingWebCallbacks::OnCompletedTasks(const CompletedTasksReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnCompletedTasks", errorCode, true, reply});
}

void RecordingWebCallbacks::OnExchange(const ExchangeReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnExchange", errorCode, true, reply});
}

void RecordingWebCallbacks::OnExchangeComplete(const ExchangeCompleteReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnExchangeComplete", errorCode, true, reply});
}

void RecordingWebCallbacks::OnSpin(const SpinReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnSpin", errorCode, true, reply});
}

void RecordingWebCallbacks::OnDeviceAuthorization(const DeviceAuthorizationReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnDeviceAuthorization", errorCode, true, reply});
}

void RecordingWebCallbacks::OnCompleteAchievement(const CompleteAchievementReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnCompleteAchievement", errorCode, true, reply});
}

void RecordingWebCallbacks::OnSpinRewards(const SpinStatsReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnSpinRewards", errorCode, true, reply});
}

void RecordingWebCallbacks::OnAchievements(const AchievementsReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnAchievements", errorCode, true, reply});
}

void RecordingWebCallbacks::OnExchangeHardToValtor(const ExchangeHardToValtorReply& reply,
                                                   ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnExchangeHardToValtor", errorCode, true, reply});
}

void RecordingWebCallbacks::OnCompletedAchievements(const CompletedAchievementsReply& reply,
                                                    ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnCompletedAchievements", errorCode, true, reply});
}

void RecordingWebCallbacks::OnTime(const TimeReply& reply) {
    Calls.push_back({"OnTime", ValtorApiErrorCode(), false, reply});
}

void RecordingWebCallbacks::OnKeepAlive(const KeepAliveReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnKeepAlive", errorCode, true, reply});
}

void RecordingWebCallbacks::OnClientActualVersion(const ClientActualVersionReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnClientActualVersion", errorCode, true, reply});
}

void RecordingWebCallbacks::OnNicknameChange(const NicknameChangeReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnNicknameChange", errorCode, true, reply});
}

void RecordingWebCallbacks::OnScoreShare(const ScoreShareReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnScoreShare", errorCode, true, reply});
}

void RecordingWebCallbacks::OnLeaderboard(const LeaderboardReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnLeaderboard", errorCode, true, reply});
}

void RecordingWebCallbacks::OnHardCurrencyLeaderboard(const HardCurrencyLeaderboardReply& reply,
                                                      ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnHardCurrencyLeaderboard", errorCode, true, reply});
}

void RecordingWebCallbacks::OnDepositFromSiteToGame(const DepositFromSiteToGameReply& reply,
                                                    ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnDepositFromSiteToGame", errorCode, true, reply});
}

void RecordingWebCallbacks::OnRegister(const RegisterReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnRegister", errorCode, true, reply});
}

void RecordingWebCallbacks::OnApplicationSettings(const ApplicationSettingsReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnApplicationSettings", errorCode, true, reply});
}

void RecordingWebCallbacks::OnSaveProgress(const SaveProgressReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnSaveProgress", errorCode, true, reply});
}

void RecordingWebCallbacks::OnSaveTutorialProgress(const SaveTutorialProgressReply& reply,
                                                   ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnSaveTutorialProgress", errorCode, true, reply});
}

void RecordingWebCallbacks::OnRetrieveProgress(const RetrieveProgressReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnRetrieveProgress", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetAdventureMapStats(const GetAdventureMapStatsReply& reply,
                                                   ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetAdventureMapStats", errorCode, true, reply});
}

void RecordingWebCallbacks::OnAdventureMapLevelUp(const AdventureMapLevelUpReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnAdventureMapLevelUp", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetAvailableMemberships(const AvailableMembershipsReply& reply,
                                                      ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetAvailableMemberships", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetPreviousTournamentStats(const PreviousTournamentStatsReply& reply,
                                                         ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetPreviousTournamentStats", errorCode, true, reply});
}

void RecordingWebCallbacks::OnRefuseOffer(const RefuseOfferReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnRefuseOffer", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetOffersAndBonuses(const GetOffersAndBonusesReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetOffersAndBonuses", errorCode, true, reply});
}

void RecordingWebCallbacks::OnUnlinkDevice(const UnlinkDeviceReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnUnlinkDevice", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetCards(const GetCardsReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetCards", errorCode, true, reply});
}

void RecordingWebCallbacks::OnUpgradeCard(const UpgradeCardReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnUpgradeCard", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply& reply,
                                                      ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetUsualLootboxUpdateAt", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetLootboxesInfo(const GetLootboxesInfoReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetLootboxesInfo", errorCode, true, reply});
}

void RecordingWebCallbacks::OnOpenLootbox(const OpenLootboxReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnOpenLootbox", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetSiteBalance(const GetSiteBalanceReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetSiteBalance", errorCode, true, reply});
}

void RecordingWebCallbacks::OnApplicationInitialization(const ApplicationInitializationReply& reply,
                                                        ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnApplicationInitialization", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetJackpotPool(const GetJackpotPoolReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetJackpotPool", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply& reply,
                                                    ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetJackpotWinnersInfo", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetReferralList(const GetReferralListReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetReferralList", errorCode, true, reply});
}

void RecordingWebCallbacks::OnBuyProduct(const BuyProductReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnBuyProduct", errorCode, true, reply});
}

void RecordingWebCallbacks::OnGetNicknameChangePrice(const GetNicknameChangePriceReply& reply,
                                                     ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnGetNicknameChangePrice", errorCode, true, reply});
}

void RecordingWebCallbacks::OnSetReferrer(const SetReferrerReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnSetReferrer", errorCode, true, reply});
}

void RecordingWebCallbacks::OnFailed(const FailedReply& reply, ValtorApiErrorCode errorCode) {
    Calls.push_back({"OnFailed", errorCode, true, reply});
}

void RecordingWebCallbacks::OnFailNext() {
    Calls.push_back({"OnFailNext", ValtorApiErrorCode(), false, {}});
}

}  // namespace tindrel::testing
