#include "webapi/api/DummyWebCallbacks.h"

#include <string>

#include "platform/core/Log.h"

namespace tindrel {

namespace {

void Write(std::string_view callback, const std::string& value) {
    core::Log::Info("DummyWebCallbacks", std::string(callback) + " " + value);
}

}  // namespace

void DummyWebCallbacks::OnAuthorization(const AuthorizationReply&, ValtorApiErrorCode errorCode) { Write("OnAuthorization", errorCode.ToString()); }

void DummyWebCallbacks::OnTokenValidation(const TokenValidationReply&, ValtorApiErrorCode errorCode) { Write("OnTokenValidation", errorCode.ToString()); }

void DummyWebCallbacks::OnTaskList(const TasksReply&, ValtorApiErrorCode errorCode) { Write("OnTaskList", errorCode.ToString()); }

void DummyWebCallbacks::OnTaskComplete(const TaskCompleteReply&, ValtorApiErrorCode errorCode) { Write("OnTaskComplete", errorCode.ToString()); }

void DummyWebCallbacks::OnCompletedTasks(const CompletedTasksReply&, ValtorApiErrorCode errorCode) { Write("OnCompletedTasks", errorCode.ToString()); }

void DummyWebCallbacks::OnExchange(const ExchangeReply&, ValtorApiErrorCode errorCode) { Write("OnExchange", errorCode.ToString()); }

void DummyWebCallbacks::OnExchangeComplete(const ExchangeCompleteReply&, ValtorApiErrorCode errorCode) { Write("OnExchangeComplete", errorCode.ToString()); }

void DummyWebCallbacks::OnSpin(const SpinReply&, ValtorApiErrorCode errorCode) { Write("OnSpin", errorCode.ToString()); }

void DummyWebCallbacks::OnDeviceAuthorization(const DeviceAuthorizationReply&, ValtorApiErrorCode errorCode) { Write("OnDeviceAuthorization", errorCode.ToString()); }

void DummyWebCallbacks::OnCompleteAchievement(const CompleteAchievementReply&, ValtorApiErrorCode errorCode) { Write("OnCompleteAchievement", errorCode.ToString()); }

void DummyWebCallbacks::OnSpinRewards(const SpinStatsReply&, ValtorApiErrorCode errorCode) { Write("OnSpinRewards", errorCode.ToString()); }

void DummyWebCallbacks::OnAchievements(const AchievementsReply&, ValtorApiErrorCode errorCode) { Write("OnAchievements", errorCode.ToString()); }

void DummyWebCallbacks::OnExchangeHardToValtor(const ExchangeHardToValtorReply&, ValtorApiErrorCode errorCode) { Write("OnExchangeHardToValtor", errorCode.ToString()); }

void DummyWebCallbacks::OnCompletedAchievements(const CompletedAchievementsReply&, ValtorApiErrorCode errorCode) { Write("OnCompletedAchievements", errorCode.ToString()); }

void DummyWebCallbacks::OnTime(const TimeReply& reply) { Write("OnTime", std::to_string(reply.Time)); }

void DummyWebCallbacks::OnKeepAlive(const KeepAliveReply&, ValtorApiErrorCode) { Write("OnKeepAlive", "KeepAliveReply"); }

void DummyWebCallbacks::OnClientActualVersion(const ClientActualVersionReply& reply, ValtorApiErrorCode) { Write("OnClientActualVersion", std::to_string(reply.Version)); }

void DummyWebCallbacks::OnNicknameChange(const NicknameChangeReply&, ValtorApiErrorCode errorCode) { Write("OnNicknameChange", errorCode.ToString()); }

void DummyWebCallbacks::OnScoreShare(const ScoreShareReply&, ValtorApiErrorCode errorCode) { Write("OnScoreShare", errorCode.ToString()); }

void DummyWebCallbacks::OnLeaderboard(const LeaderboardReply&, ValtorApiErrorCode errorCode) { Write("OnLeaderboard", errorCode.ToString()); }

void DummyWebCallbacks::OnHardCurrencyLeaderboard(const HardCurrencyLeaderboardReply&, ValtorApiErrorCode errorCode) { Write("OnHardCurrencyLeaderboard", errorCode.ToString()); }

void DummyWebCallbacks::OnDepositFromSiteToGame(const DepositFromSiteToGameReply&, ValtorApiErrorCode errorCode) { Write("OnDepositFromSiteToGame", errorCode.ToString()); }

void DummyWebCallbacks::OnRegister(const RegisterReply&, ValtorApiErrorCode errorCode) { Write("OnRegister", errorCode.ToString()); }

void DummyWebCallbacks::OnApplicationSettings(const ApplicationSettingsReply&, ValtorApiErrorCode errorCode) { Write("OnApplicationSettings", errorCode.ToString()); }

void DummyWebCallbacks::OnSaveProgress(const SaveProgressReply&, ValtorApiErrorCode errorCode) { Write("OnSaveProgress", errorCode.ToString()); }

void DummyWebCallbacks::OnSaveTutorialProgress(const SaveTutorialProgressReply&, ValtorApiErrorCode errorCode) { Write("OnSaveTutorialProgress", errorCode.ToString()); }

void DummyWebCallbacks::OnRetrieveProgress(const RetrieveProgressReply&, ValtorApiErrorCode errorCode) { Write("OnRetrieveProgress", errorCode.ToString()); }

void DummyWebCallbacks::OnGetAdventureMapStats(const GetAdventureMapStatsReply&, ValtorApiErrorCode errorCode) { Write("OnGetAdventureMapStats", errorCode.ToString()); }

void DummyWebCallbacks::OnAdventureMapLevelUp(const AdventureMapLevelUpReply&, ValtorApiErrorCode errorCode) { Write("OnAdventureMapLevelUp", errorCode.ToString()); }

void DummyWebCallbacks::OnGetAvailableMemberships(const AvailableMembershipsReply&, ValtorApiErrorCode errorCode) { Write("OnGetAvailableMemberships", errorCode.ToString()); }

void DummyWebCallbacks::OnGetPreviousTournamentStats(const PreviousTournamentStatsReply&, ValtorApiErrorCode errorCode) { Write("OnGetPreviousTournamentStats", errorCode.ToString()); }

void DummyWebCallbacks::OnRefuseOffer(const RefuseOfferReply&, ValtorApiErrorCode errorCode) { Write("OnRefuseOffer", errorCode.ToString()); }

void DummyWebCallbacks::OnGetOffersAndBonuses(const GetOffersAndBonusesReply&, ValtorApiErrorCode errorCode) { Write("OnGetOffersAndBonuses", errorCode.ToString()); }

void DummyWebCallbacks::OnUnlinkDevice(const UnlinkDeviceReply&, ValtorApiErrorCode errorCode) { Write("OnUnlinkDevice", errorCode.ToString()); }

void DummyWebCallbacks::OnGetCards(const GetCardsReply&, ValtorApiErrorCode errorCode) { Write("OnGetCards", errorCode.ToString()); }

void DummyWebCallbacks::OnUpgradeCard(const UpgradeCardReply&, ValtorApiErrorCode errorCode) { Write("OnUpgradeCard", errorCode.ToString()); }

void DummyWebCallbacks::OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply&, ValtorApiErrorCode errorCode) { Write("OnGetUsualLootboxUpdateAt", errorCode.ToString()); }

void DummyWebCallbacks::OnGetLootboxesInfo(const GetLootboxesInfoReply&, ValtorApiErrorCode errorCode) { Write("OnGetLootboxesInfo", errorCode.ToString()); }

void DummyWebCallbacks::OnOpenLootbox(const OpenLootboxReply&, ValtorApiErrorCode errorCode) { Write("OnOpenLootbox", errorCode.ToString()); }

void DummyWebCallbacks::OnGetSiteBalance(const GetSiteBalanceReply&, ValtorApiErrorCode errorCode) { Write("OnGetSiteBalance", errorCode.ToString()); }

void DummyWebCallbacks::OnApplicationInitialization(const ApplicationInitializationReply&, ValtorApiErrorCode errorCode) { Write("OnApplicationInitialization", errorCode.ToString()); }

void DummyWebCallbacks::OnGetJackpotPool(const GetJackpotPoolReply&, ValtorApiErrorCode errorCode) { Write("OnGetJackpotPool", errorCode.ToString()); }

void DummyWebCallbacks::OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply&, ValtorApiErrorCode errorCode) { Write("OnGetJackpotWinnersInfo", errorCode.ToString()); }

void DummyWebCallbacks::OnGetReferralList(const GetReferralListReply&, ValtorApiErrorCode errorCode) { Write("OnGetReferralList", errorCode.ToString()); }

void DummyWebCallbacks::OnBuyProduct(const BuyProductReply&, ValtorApiErrorCode errorCode) { Write("OnBuyProduct", errorCode.ToString()); }

void DummyWebCallbacks::OnGetNicknameChangePrice(const GetNicknameChangePriceReply&, ValtorApiErrorCode errorCode) { Write("OnGetNicknameChangePrice", errorCode.ToString()); }

void DummyWebCallbacks::OnSetReferrer(const SetReferrerReply&, ValtorApiErrorCode errorCode) { Write("OnSetReferrer", errorCode.ToString()); }

}  // namespace tindrel
