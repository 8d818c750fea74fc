#include "webapi/catalogue/RequestCatalogue.h"

#include <array>
#include <string>
#include <type_traits>

#include "webapi/catalogue/ITestWebCallbacks.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/catalogue/ReplyPolicy.h"
#include "webapi/transport/ErrorHandler.h"
#include "webapi/transport/ReadReply.h"
#include "platform/core/Exceptions.h"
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
#include "webapi/records/FailNextReply.h"
#include "webapi/records/FailedReply.h"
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

namespace {

template <class Target>
Target& CallbacksAs(IWebCallbacks& callbacks) {
    if constexpr (std::is_same_v<Target, IWebCallbacks>) {
        return callbacks;
    } else {
        // Only the two test endpoints need more than the game's callback set.
        auto* target = dynamic_cast<Target*>(&callbacks);
        if (target == nullptr) throw core::InvalidCastException("[ResponseResolver] The callback set does not take test replies");
        return *target;
    }
}

template <class Target, class Reply>
void Invoke(void (Target::*member)(const Reply&, ValtorApiErrorCode), IWebCallbacks& callbacks, const Reply& reply,
            ValtorApiErrorCode code) {
    (CallbacksAs<Target>(callbacks).*member)(reply, code);
}

template <class Target, class Reply>
void Invoke(void (Target::*member)(const Reply&), IWebCallbacks& callbacks, const Reply& reply, ValtorApiErrorCode) {
    (CallbacksAs<Target>(callbacks).*member)(reply);
}

template <class Target, class Reply>
void Invoke(void (Target::*member)(), IWebCallbacks& callbacks, const Reply&, ValtorApiErrorCode) {
    (CallbacksAs<Target>(callbacks).*member)();
}

template <class Reply, auto Member>
void DeliverReply(const std::string& body, ReplyContext& context) {
    Reply reply;
    ValtorApiErrorCode code = ReadReply(body, reply);
    context.Errors.OnError(code);
    ReplyPolicy<Reply>::AfterRead(reply, code, context.Authorization);
    Invoke(Member, context.Callbacks, reply, code);
}

constexpr std::string_view FailedRequestTemplate = "failedrequest?key={0}&appId={1}&json={2}";
constexpr std::string_view FailNextTemplate = "failnext?key={0}&appId={1}&json={2}";

using enum SendType;
using enum ResolverKind;

// Type, resolver, callback, send, kind, token, template, reply and callback operation.
const std::array<RequestRow, 49> Rows{{
    {RequestType::Authorization, "Authorization", "AuthorizationResolver", "OnAuthorization", Get, Standard, true, &WebApiRequest::Authorization, {},
     &DeliverReply<AuthorizationReply, &IWebCallbacks::OnAuthorization>},
    {RequestType::Register, "Register", "RegisterResolver", "OnRegister", Get, Standard, true, &WebApiRequest::Register, {},
     &DeliverReply<RegisterReply, &IWebCallbacks::OnRegister>},
    {RequestType::TaskList, "TaskList", "TaskListResponse", "OnTaskList", Get, Standard, false, &WebApiRequest::TaskList, {},
     &DeliverReply<TasksReply, &IWebCallbacks::OnTaskList>},
    {RequestType::TaskComplete, "TaskComplete", "TaskCompleteResponse", "OnTaskComplete", Get, Safe, true, &WebApiRequest::TaskComplete, {},
     &DeliverReply<TaskCompleteReply, &IWebCallbacks::OnTaskComplete>},
    {RequestType::CompletedTasks, "CompletedTasks", "CompletedTasksResponse", "OnCompletedTasks", Get, Standard, true, &WebApiRequest::CompletedTasks, {},
     &DeliverReply<CompletedTasksReply, &IWebCallbacks::OnCompletedTasks>},
    {RequestType::TokenValidation, "TokenValidation", "TokenValidationResolver", "OnTokenValidation", Get, Standard, true, &WebApiRequest::TokenValidation, {},
     &DeliverReply<TokenValidationReply, &IWebCallbacks::OnTokenValidation>},
    {RequestType::FailedRequest, "FailedRequest", "FailedResponse", "OnFailed", Get, Safe, false, nullptr, FailedRequestTemplate,
     &DeliverReply<FailedReply, &ITestWebCallbacks::OnFailed>},
    {RequestType::FailNext, "FailNext", "FailNextResponse", "OnFailNext", Get, Standard, false, nullptr, FailNextTemplate,
     &DeliverReply<FailNextReply, &ITestWebCallbacks::OnFailNext>},
    {RequestType::Exchange, "Exchange", "ExchangeResponse", "OnExchange", Get, Standard, true, &WebApiRequest::Exchange, {},
     &DeliverReply<ExchangeReply, &IWebCallbacks::OnExchange>},
    {RequestType::ExchangeComplete, "ExchangeComplete", "ExchangeCompleteResponse", "OnExchangeComplete", Get, Standard, true, &WebApiRequest::ExchangeComplete, {},
     &DeliverReply<ExchangeCompleteReply, &IWebCallbacks::OnExchangeComplete>},
    {RequestType::Spin, "Spin", "SpinResponse", "OnSpin", Get, Standard, true, &WebApiRequest::Spin, {},
     &DeliverReply<SpinReply, &IWebCallbacks::OnSpin>},
    {RequestType::DeviceAuthorization, "DeviceAuthorization", "DeviceAuthorizationResolver", "OnDeviceAuthorization", Get, Standard, false, &WebApiRequest::DeviceAuthorization, {},
     &DeliverReply<DeviceAuthorizationReply, &IWebCallbacks::OnDeviceAuthorization>},
    {RequestType::CompleteAchievement, "CompleteAchievement", "CompleteAchievementResolver", "OnCompleteAchievement", Get, Standard, true, &WebApiRequest::CompleteAchievement, {},
     &DeliverReply<CompleteAchievementReply, &IWebCallbacks::OnCompleteAchievement>},
    {RequestType::SpinRewards, "SpinRewards", "SpinStatsResolver", "OnSpinRewards", Get, Standard, true, &WebApiRequest::SpinRewards, {},
     &DeliverReply<SpinStatsReply, &IWebCallbacks::OnSpinRewards>},
    {RequestType::Achievements, "Achievements", "AchievementsResolver", "OnAchievements", Get, Standard, false, &WebApiRequest::Achievements, {},
     &DeliverReply<AchievementsReply, &IWebCallbacks::OnAchievements>},
    {RequestType::ExchangeHardToValtor, "ExchangeHardToValtor", "ExchangeHardToValtorResolver", "OnExchangeHardToValtor", Get, Standard, true, &WebApiRequest::ExchangeHardToSoft, {},
     &DeliverReply<ExchangeHardToValtorReply, &IWebCallbacks::OnExchangeHardToValtor>},
    {RequestType::CompletedAchievements, "CompletedAchievements", "CompletedAchievementsResolver", "OnCompletedAchievements", Get, Standard, true, &WebApiRequest::CompletedAchievements, {},
     &DeliverReply<CompletedAchievementsReply, &IWebCallbacks::OnCompletedAchievements>},
    {RequestType::Time, "Time", "TimeResolver", "OnTime", Get, Simple, false, &WebApiRequest::Time, {},
     &DeliverReply<TimeReply, &IWebCallbacks::OnTime>},
    {RequestType::ClientAcutalVersion, "ClientAcutalVersion", "ClientActualVersionResolver", "OnClientActualVersion", Get, Standard, false, &WebApiRequest::ClientVersion, {},
     &DeliverReply<ClientActualVersionReply, &IWebCallbacks::OnClientActualVersion>},
    {RequestType::ChangeNickname, "ChangeNickname", "NicknameChangeResolver", "OnNicknameChange", Get, Standard, true, &WebApiRequest::ChangeNickname, {},
     &DeliverReply<NicknameChangeReply, &IWebCallbacks::OnNicknameChange>},
    {RequestType::ShareScore, "ShareScore", "ScoreShareResolver", "OnScoreShare", Get, Standard, true, &WebApiRequest::ShareScore, {},
     &DeliverReply<ScoreShareReply, &IWebCallbacks::OnScoreShare>},
    {RequestType::Leaderboard, "Leaderboard", "LeaderboardResolver", "OnLeaderboard", Get, Standard, true, &WebApiRequest::Leaderboard, {},
     &DeliverReply<LeaderboardReply, &IWebCallbacks::OnLeaderboard>},
    {RequestType::HardCurrencyLeaderboard, "HardCurrencyLeaderboard", "HardCurrencyLeaderboardResolver", "OnHardCurrencyLeaderboard", Get, Standard, true, &WebApiRequest::HardCurrencyLeaderboard, {},
     &DeliverReply<HardCurrencyLeaderboardReply, &IWebCallbacks::OnHardCurrencyLeaderboard>},
    {RequestType::DepositFromSiteToGame, "DepositFromSiteToGame", "DepositFromSiteToGameResolver", "OnDepositFromSiteToGame", Get, Standard, true, &WebApiRequest::DepositFromSiteToGame, {},
     &DeliverReply<DepositFromSiteToGameReply, &IWebCallbacks::OnDepositFromSiteToGame>},
    {RequestType::ApplicationSettings, "ApplicationSettings", "ApplicationSettingsResolver", "OnApplicationSettings", Get, Standard, false, &WebApiRequest::ApplicationSettings, {},
     &DeliverReply<ApplicationSettingsReply, &IWebCallbacks::OnApplicationSettings>},
    {RequestType::SaveProgress, "SaveProgress", "SaveProgressResolver", "OnSaveProgress", Put, Standard, true, &WebApiRequest::SaveProgress, {},
     &DeliverReply<SaveProgressReply, &IWebCallbacks::OnSaveProgress>},
    {RequestType::SaveTutorialProgress, "SaveTutorialProgress", "SaveTutorialProgressResolver", "OnSaveTutorialProgress", Put, Standard, true, &WebApiRequest::SaveTutorialProgress, {},
     &DeliverReply<SaveTutorialProgressReply, &IWebCallbacks::OnSaveTutorialProgress>},
    {RequestType::RetrieveProgress, "RetrieveProgress", "RetrieveProgressResolver", "OnRetrieveProgress", Get, Standard, true, &WebApiRequest::RetrieveProgress, {},
     &DeliverReply<RetrieveProgressReply, &IWebCallbacks::OnRetrieveProgress>},
    {RequestType::GetAdventureMapStats, "GetAdventureMapStats", "GetAdventureMapStatsResolver", "OnGetAdventureMapStats", Get, Standard, true, &WebApiRequest::GetAdventureMapStats, {},
     &DeliverReply<GetAdventureMapStatsReply, &IWebCallbacks::OnGetAdventureMapStats>},
    {RequestType::AdventureMapLevelUp, "AdventureMapLevelUp", "AdventureMapLevelUpResolver", "OnAdventureMapLevelUp", Get, Standard, true, &WebApiRequest::AdventureMapLevelUp, {},
     &DeliverReply<AdventureMapLevelUpReply, &IWebCallbacks::OnAdventureMapLevelUp>},
    {RequestType::GetAvailableMemberships, "GetAvailableMemberships", "GetAvailableMembershipsResolver", "OnGetAvailableMemberships", Get, Standard, true, &WebApiRequest::GetAvailableMemberships, {},
     &DeliverReply<AvailableMembershipsReply, &IWebCallbacks::OnGetAvailableMemberships>},
    {RequestType::GetPreviousTournamentStats, "GetPreviousTournamentStats", "GetPreviousTournamentStatsResolver", "OnGetPreviousTournamentStats", Get, Standard, true, &WebApiRequest::GetPreviousTournamentStats, {},
     &DeliverReply<PreviousTournamentStatsReply, &IWebCallbacks::OnGetPreviousTournamentStats>},
    {RequestType::RefuseOffer, "RefuseOffer", "RefuseOfferResolver", "OnRefuseOffer", Get, Standard, true, &WebApiRequest::RefuseOffer, {},
     &DeliverReply<RefuseOfferReply, &IWebCallbacks::OnRefuseOffer>},
    {RequestType::GetOffersAndBonuses, "GetOffersAndBonuses", "GetOffersAndBonusesResolver", "OnGetOffersAndBonuses", Get, Standard, true, &WebApiRequest::GetOffersAndBonuses, {},
     &DeliverReply<GetOffersAndBonusesReply, &IWebCallbacks::OnGetOffersAndBonuses>},
    {RequestType::KeepAlive, "KeepAlive", "KeepAliveResolver", "OnKeepAlive", Get, Simple, false, &WebApiRequest::KeepAlive, {},
     &DeliverReply<KeepAliveReply, &IWebCallbacks::OnKeepAlive>},
    {RequestType::UnlinkDevice, "UnlinkDevice", "UnlinkDeviceResolver", "OnUnlinkDevice", Get, Standard, true, &WebApiRequest::UnlinkDevice, {},
     &DeliverReply<UnlinkDeviceReply, &IWebCallbacks::OnUnlinkDevice>},
    {RequestType::GetCards, "GetCards", "GetCardsResolver", "OnGetCards", Get, Standard, true, &WebApiRequest::GetCards, {},
     &DeliverReply<GetCardsReply, &IWebCallbacks::OnGetCards>},
    {RequestType::UpgradeCard, "UpgradeCard", "UpgradeCardResolver", "OnUpgradeCard", Get, Standard, true, &WebApiRequest::UpgradeCard, {},
     &DeliverReply<UpgradeCardReply, &IWebCallbacks::OnUpgradeCard>},
    {RequestType::GetUsualLootboxUpdateAt, "GetUsualLootboxUpdateAt", "GetUsualLootboxUpdateAtResolver", "OnGetUsualLootboxUpdateAt", Get, Standard, true, &WebApiRequest::GetUsualLootboxUpdateAt, {},
     &DeliverReply<GetUsualLootboxUpdateAtReply, &IWebCallbacks::OnGetUsualLootboxUpdateAt>},
    {RequestType::GetLootboxesInfo, "GetLootboxesInfo", "GetLootboxesInfoResolver", "OnGetLootboxesInfo", Get, Standard, true, &WebApiRequest::GetLootboxesInfo, {},
     &DeliverReply<GetLootboxesInfoReply, &IWebCallbacks::OnGetLootboxesInfo>},
    {RequestType::OpenLootbox, "OpenLootbox", "OpenLootboxResolver", "OnOpenLootbox", Get, Standard, true, &WebApiRequest::OpenLootbox, {},
     &DeliverReply<OpenLootboxReply, &IWebCallbacks::OnOpenLootbox>},
    {RequestType::GetSiteBalance, "GetSiteBalance", "GetSiteBalanceResolver", "OnGetSiteBalance", Get, Standard, true, &WebApiRequest::GetSiteBalance, {},
     &DeliverReply<GetSiteBalanceReply, &IWebCallbacks::OnGetSiteBalance>},
    {RequestType::ApplicationInitialization, "ApplicationInitialization", "ApplicationInitializationResolver", "OnApplicationInitialization", Get, Standard, true, &WebApiRequest::ApplicationInitialization, {},
     &DeliverReply<ApplicationInitializationReply, &IWebCallbacks::OnApplicationInitialization>},
    {RequestType::GetJackpotPool, "GetJackpotPool", "GetJackpotPoolResolver", "OnGetJackpotPool", Get, Standard, true, &WebApiRequest::GetJackpotPool, {},
     &DeliverReply<GetJackpotPoolReply, &IWebCallbacks::OnGetJackpotPool>},
    {RequestType::GetJackpotWinnersInfo, "GetJackpotWinnersInfo", "GetJackpotWinnersInfoResolver", "OnGetJackpotWinnersInfo", Get, Standard, true, &WebApiRequest::GetJackpotWinnersInfo, {},
     &DeliverReply<GetJackpotWinnersInfoReply, &IWebCallbacks::OnGetJackpotWinnersInfo>},
    {RequestType::GetReferralsList, "GetReferralsList", "GetReferralListResolver", "OnGetReferralList", Get, Standard, true, &WebApiRequest::GetReferralsList, {},
     &DeliverReply<GetReferralListReply, &IWebCallbacks::OnGetReferralList>},
    {RequestType::BuyProduct, "BuyProduct", "BuyProductResolver", "OnBuyProduct", Get, Standard, true, &WebApiRequest::BuyProduct, {},
     &DeliverReply<BuyProductReply, &IWebCallbacks::OnBuyProduct>},
    {RequestType::GetNicknameChangePrice, "GetNicknameChangePrice", "GetNicknameChangePriceResolver", "OnGetNicknameChangePrice", Get, Standard, true, &WebApiRequest::GetNicknameChangePrice, {},
     &DeliverReply<GetNicknameChangePriceReply, &IWebCallbacks::OnGetNicknameChangePrice>},
    {RequestType::SetReferrer, "SetReferrer", "SetReferrerResolver", "OnSetReferrer", Get, Standard, true, &WebApiRequest::SetReferrer, {},
     &DeliverReply<SetReferrerReply, &IWebCallbacks::OnSetReferrer>},
}};

}  // namespace

std::span<const RequestRow> RequestCatalogue() { return Rows; }

const RequestRow& FindRequestRow(RequestType type) {
    for (const RequestRow& row : Rows) {
        if (row.Type == type) return row;
    }
    throw core::ArgumentOutOfRangeException("type");
}

void ValidateTemplates(const WebApiRequest& templates) {
    static constexpr std::string_view QueryForm = "?key={0}&appId={1}&json={2}";
    static constexpr std::string_view BodyForm = "?key={0}&appId={1}";
    for (const RequestRow& row : Rows) {
        std::string text = row.TemplateIn(templates);
        std::string_view form = row.Kind == Simple ? std::string_view() : row.Send == Put ? BodyForm : QueryForm;
        bool matches = text.size() > form.size() && text.ends_with(form);
        std::string_view path = std::string_view(text).substr(0, matches ? text.size() - form.size() : 0);
        // The path word itself may hold neither a query nor placeholders.
        matches = matches && path.find_first_of("?{}&#") == std::string_view::npos;
        if (!matches) {
            throw core::InvalidOperationException("[ResponseResolverFactory] The template of " + std::string(row.TypeName) +
                                                  " does not match its send form: \"" + text + "\"");
        }
    }
}

}  // namespace tindrel
