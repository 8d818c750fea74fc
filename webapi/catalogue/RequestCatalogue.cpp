#include "webapi/catalogue/RequestCatalogue.h"

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "webapi/catalogue/ITestWebCallbacks.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/catalogue/ReplyPolicy.h"
#include "webapi/catalogue/WebCallbackList.h"
#include "webapi/transport/ErrorHandler.h"
#include "webapi/transport/ReadReply.h"
#include "webapi/transport/RequestJson.h"
#include "platform/core/Exceptions.h"
#include "platform/json/Json.h"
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
#include "webapi/requests/Achievements.h"
#include "webapi/requests/ApplicationSettings.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/CardUpgrade.h"
#include "webapi/requests/ClientActualVersion.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/CompletedAchievements.h"
#include "webapi/requests/DepositFromSiteToGame.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/ExchangeComplete.h"
#include "webapi/requests/ExchangeHardToValtor.h"
#include "webapi/requests/FailNext.h"
#include "webapi/requests/Failed.h"
#include "webapi/requests/Lootbox.h"
#include "webapi/requests/NicknameChange.h"
#include "webapi/requests/Product.h"
#include "webapi/requests/RefuseOffer.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/SaveProgress.h"
#include "webapi/requests/SaveTutorialProgress.h"
#include "webapi/requests/ScoreShare.h"
#include "webapi/requests/SetReferrer.h"
#include "webapi/requests/Spin.h"
#include "webapi/requests/SpinStats.h"
#include "webapi/requests/TaskComplete.h"
#include "webapi/requests/Tasks.h"
#include "webapi/requests/UserToken.h"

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
void DeliverReply(const web::WebResult& result, ReplyContext& context) {
    Reply reply;
    ReplyOutcome outcome = ReadReply(result, reply, context.Secrets, context.RequestJson);
    if (!outcome.Answered && context.OnFailure) context.OnFailure();
    ValtorApiErrorCode code = outcome.Code;
    context.Errors.OnError(code);
    ReplyPolicy<Reply>::AfterRead(reply, code, context.Authorization);
    Invoke(Member, context.Callbacks, reply, code);
}

template <class Request>
std::string WriteDefaultRequest(const IAuthorazationService& authorization) {
    return ToRequestJson(Request{}, authorization);
}

// A callback's name, from the callback lists; empty for an operation that is none.
template <auto Callback>
constexpr std::string_view CallbackName{};
#define TINDREL_CALLBACK_NAME(Interface, Name) \
    template <>                                \
    constexpr std::string_view CallbackName<&Interface::Name> = #Name;
#define TINDREL_GAME_CALLBACK_NAME(Name, Reply) TINDREL_CALLBACK_NAME(IWebCallbacks, Name)
#define TINDREL_TEST_CALLBACK_NAME(Name, ...) TINDREL_CALLBACK_NAME(ITestWebCallbacks, Name)
TINDREL_WEB_CALLBACKS(TINDREL_GAME_CALLBACK_NAME, TINDREL_GAME_CALLBACK_NAME)
TINDREL_TEST_WEB_CALLBACKS(TINDREL_TEST_CALLBACK_NAME, TINDREL_TEST_CALLBACK_NAME)
#undef TINDREL_CALLBACK_NAME
#undef TINDREL_GAME_CALLBACK_NAME
#undef TINDREL_TEST_CALLBACK_NAME

#define TINDREL_COUNT_CALLBACK(...) +1
// One row per callback of the lists: each callback answers one request type.
constexpr std::size_t CallbackCount = 0 TINDREL_WEB_CALLBACKS(TINDREL_COUNT_CALLBACK, TINDREL_COUNT_CALLBACK)
    TINDREL_TEST_WEB_CALLBACKS(TINDREL_COUNT_CALLBACK, TINDREL_COUNT_CALLBACK);
#undef TINDREL_COUNT_CALLBACK

// A request sent with a record: the token rule follows from the record.
template <class Request, class Reply, auto Callback>
RequestRow Row(RequestType type, std::string_view typeName, std::string_view resolverName, SendType send,
               ResolverKind kind, std::string WebApiRequest::*path) {
    static_assert(!CallbackName<Callback>.empty(), "a row's operation is one of the callback lists");
    return {type, typeName, resolverName, CallbackName<Callback>, send, kind, &typeid(Request),
            &WriteDefaultRequest<Request>, std::is_base_of_v<UserToken, Request>, path, {},
            &DeliverReply<Reply, Callback>};
}

// The same with a fixed template, for the backend's test requests.
template <class Request, class Reply, auto Callback>
RequestRow Row(RequestType type, std::string_view typeName, std::string_view resolverName, SendType send,
               ResolverKind kind, std::string_view fixedTemplate) {
    RequestRow row = Row<Request, Reply, Callback>(type, typeName, resolverName, send, kind, nullptr);
    row.FixedTemplate = fixedTemplate;
    return row;
}

// A bare GET of the path alone: no record, so no token either.
template <class Reply, auto Callback>
RequestRow BareRow(RequestType type, std::string_view typeName, std::string_view resolverName,
                   std::string WebApiRequest::*path) {
    static_assert(!CallbackName<Callback>.empty(), "a row's operation is one of the callback lists");
    return {type, typeName, resolverName, CallbackName<Callback>, SendType::Get, ResolverKind::Simple, nullptr,
            nullptr, false, path, {}, &DeliverReply<Reply, Callback>};
}

constexpr std::string_view FailedRequestTemplate = "failedrequest?key={0}&appId={1}&json={2}";
constexpr std::string_view FailNextTemplate = "failnext?key={0}&appId={1}&json={2}";

using enum SendType;
using enum ResolverKind;

// Record, reply and callback operation; type, resolver, send, kind and template.
const auto Rows = std::to_array<RequestRow>({
    Row<Authorization, AuthorizationReply, &IWebCallbacks::OnAuthorization>(
        RequestType::Authorization, "Authorization", "AuthorizationResolver", Get, Standard, &WebApiRequest::Authorization),
    Row<Register, RegisterReply, &IWebCallbacks::OnRegister>(
        RequestType::Register, "Register", "RegisterResolver", Get, Standard, &WebApiRequest::Register),
    Row<Tasks, TasksReply, &IWebCallbacks::OnTaskList>(
        RequestType::TaskList, "TaskList", "TaskListResponse", Get, Standard, &WebApiRequest::TaskList),
    Row<TaskComplete, TaskCompleteReply, &IWebCallbacks::OnTaskComplete>(
        RequestType::TaskComplete, "TaskComplete", "TaskCompleteResponse", Get, Safe, &WebApiRequest::TaskComplete),
    Row<UserToken, CompletedTasksReply, &IWebCallbacks::OnCompletedTasks>(
        RequestType::CompletedTasks, "CompletedTasks", "CompletedTasksResponse", Get, Standard, &WebApiRequest::CompletedTasks),
    Row<UserToken, TokenValidationReply, &IWebCallbacks::OnTokenValidation>(
        RequestType::TokenValidation, "TokenValidation", "TokenValidationResolver", Get, Standard, &WebApiRequest::TokenValidation),
    Row<Failed, FailedReply, &ITestWebCallbacks::OnFailed>(
        RequestType::FailedRequest, "FailedRequest", "FailedResponse", Get, Safe, FailedRequestTemplate),
    Row<FailNext, FailNextReply, &ITestWebCallbacks::OnFailNext>(
        RequestType::FailNext, "FailNext", "FailNextResponse", Get, Standard, FailNextTemplate),
    Row<UserToken, ExchangeReply, &IWebCallbacks::OnExchange>(
        RequestType::Exchange, "Exchange", "ExchangeResponse", Get, Standard, &WebApiRequest::Exchange),
    Row<ExchangeComplete, ExchangeCompleteReply, &IWebCallbacks::OnExchangeComplete>(
        RequestType::ExchangeComplete, "ExchangeComplete", "ExchangeCompleteResponse", Get, Standard, &WebApiRequest::ExchangeComplete),
    Row<Spin, SpinReply, &IWebCallbacks::OnSpin>(
        RequestType::Spin, "Spin", "SpinResponse", Get, Standard, &WebApiRequest::Spin),
    Row<DeviceAuthorization, DeviceAuthorizationReply, &IWebCallbacks::OnDeviceAuthorization>(
        RequestType::DeviceAuthorization, "DeviceAuthorization", "DeviceAuthorizationResolver", Get, Standard, &WebApiRequest::DeviceAuthorization),
    Row<CompleteAchievement, CompleteAchievementReply, &IWebCallbacks::OnCompleteAchievement>(
        RequestType::CompleteAchievement, "CompleteAchievement", "CompleteAchievementResolver", Get, Standard, &WebApiRequest::CompleteAchievement),
    Row<SpinStats, SpinStatsReply, &IWebCallbacks::OnSpinRewards>(
        RequestType::SpinRewards, "SpinRewards", "SpinStatsResolver", Get, Standard, &WebApiRequest::SpinRewards),
    Row<Achievements, AchievementsReply, &IWebCallbacks::OnAchievements>(
        RequestType::Achievements, "Achievements", "AchievementsResolver", Get, Standard, &WebApiRequest::Achievements),
    Row<ExchangeHardToValtor, ExchangeHardToValtorReply, &IWebCallbacks::OnExchangeHardToValtor>(
        RequestType::ExchangeHardToValtor, "ExchangeHardToValtor", "ExchangeHardToValtorResolver", Get, Standard, &WebApiRequest::ExchangeHardToSoft),
    Row<CompletedAchievements, CompletedAchievementsReply, &IWebCallbacks::OnCompletedAchievements>(
        RequestType::CompletedAchievements, "CompletedAchievements", "CompletedAchievementsResolver", Get, Standard, &WebApiRequest::CompletedAchievements),
    BareRow<TimeReply, &IWebCallbacks::OnTime>(
        RequestType::Time, "Time", "TimeResolver", &WebApiRequest::Time),
    Row<ClientActualVersion, ClientActualVersionReply, &IWebCallbacks::OnClientActualVersion>(
        RequestType::ClientAcutalVersion, "ClientAcutalVersion", "ClientActualVersionResolver", Get, Standard, &WebApiRequest::ClientVersion),
    Row<NicknameChange, NicknameChangeReply, &IWebCallbacks::OnNicknameChange>(
        RequestType::ChangeNickname, "ChangeNickname", "NicknameChangeResolver", Get, Standard, &WebApiRequest::ChangeNickname),
    Row<ScoreShare, ScoreShareReply, &IWebCallbacks::OnScoreShare>(
        RequestType::ShareScore, "ShareScore", "ScoreShareResolver", Get, Standard, &WebApiRequest::ShareScore),
    Row<UserToken, LeaderboardReply, &IWebCallbacks::OnLeaderboard>(
        RequestType::Leaderboard, "Leaderboard", "LeaderboardResolver", Get, Standard, &WebApiRequest::Leaderboard),
    Row<UserToken, HardCurrencyLeaderboardReply, &IWebCallbacks::OnHardCurrencyLeaderboard>(
        RequestType::HardCurrencyLeaderboard, "HardCurrencyLeaderboard", "HardCurrencyLeaderboardResolver", Get, Standard, &WebApiRequest::HardCurrencyLeaderboard),
    Row<DepositFromSiteToGame, DepositFromSiteToGameReply, &IWebCallbacks::OnDepositFromSiteToGame>(
        RequestType::DepositFromSiteToGame, "DepositFromSiteToGame", "DepositFromSiteToGameResolver", Get, Standard, &WebApiRequest::DepositFromSiteToGame),
    Row<ApplicationSettings, ApplicationSettingsReply, &IWebCallbacks::OnApplicationSettings>(
        RequestType::ApplicationSettings, "ApplicationSettings", "ApplicationSettingsResolver", Get, Standard, &WebApiRequest::ApplicationSettings),
    Row<SaveProgress<json::Json>, SaveProgressReply, &IWebCallbacks::OnSaveProgress>(RequestType::SaveProgress, "SaveProgress", "SaveProgressResolver", Put, Standard, &WebApiRequest::SaveProgress),
    Row<SaveTutorialProgress<json::Json>, SaveTutorialProgressReply, &IWebCallbacks::OnSaveTutorialProgress>(RequestType::SaveTutorialProgress, "SaveTutorialProgress", "SaveTutorialProgressResolver", Put, Standard, &WebApiRequest::SaveTutorialProgress),
    Row<UserToken, RetrieveProgressReply, &IWebCallbacks::OnRetrieveProgress>(
        RequestType::RetrieveProgress, "RetrieveProgress", "RetrieveProgressResolver", Get, Standard, &WebApiRequest::RetrieveProgress),
    Row<UserToken, GetAdventureMapStatsReply, &IWebCallbacks::OnGetAdventureMapStats>(
        RequestType::GetAdventureMapStats, "GetAdventureMapStats", "GetAdventureMapStatsResolver", Get, Standard, &WebApiRequest::GetAdventureMapStats),
    Row<UserToken, AdventureMapLevelUpReply, &IWebCallbacks::OnAdventureMapLevelUp>(
        RequestType::AdventureMapLevelUp, "AdventureMapLevelUp", "AdventureMapLevelUpResolver", Get, Standard, &WebApiRequest::AdventureMapLevelUp),
    Row<UserToken, AvailableMembershipsReply, &IWebCallbacks::OnGetAvailableMemberships>(
        RequestType::GetAvailableMemberships, "GetAvailableMemberships", "GetAvailableMembershipsResolver", Get, Standard, &WebApiRequest::GetAvailableMemberships),
    Row<UserToken, PreviousTournamentStatsReply, &IWebCallbacks::OnGetPreviousTournamentStats>(
        RequestType::GetPreviousTournamentStats, "GetPreviousTournamentStats", "GetPreviousTournamentStatsResolver", Get, Standard, &WebApiRequest::GetPreviousTournamentStats),
    Row<RefuseOffer, RefuseOfferReply, &IWebCallbacks::OnRefuseOffer>(
        RequestType::RefuseOffer, "RefuseOffer", "RefuseOfferResolver", Get, Standard, &WebApiRequest::RefuseOffer),
    Row<UserToken, GetOffersAndBonusesReply, &IWebCallbacks::OnGetOffersAndBonuses>(
        RequestType::GetOffersAndBonuses, "GetOffersAndBonuses", "GetOffersAndBonusesResolver", Get, Standard, &WebApiRequest::GetOffersAndBonuses),
    BareRow<KeepAliveReply, &IWebCallbacks::OnKeepAlive>(
        RequestType::KeepAlive, "KeepAlive", "KeepAliveResolver", &WebApiRequest::KeepAlive),
    Row<Authorization, UnlinkDeviceReply, &IWebCallbacks::OnUnlinkDevice>(
        RequestType::UnlinkDevice, "UnlinkDevice", "UnlinkDeviceResolver", Get, Standard, &WebApiRequest::UnlinkDevice),
    Row<UserToken, GetCardsReply, &IWebCallbacks::OnGetCards>(
        RequestType::GetCards, "GetCards", "GetCardsResolver", Get, Standard, &WebApiRequest::GetCards),
    Row<CardUpgrade, UpgradeCardReply, &IWebCallbacks::OnUpgradeCard>(
        RequestType::UpgradeCard, "UpgradeCard", "UpgradeCardResolver", Get, Standard, &WebApiRequest::UpgradeCard),
    Row<UserToken, GetUsualLootboxUpdateAtReply, &IWebCallbacks::OnGetUsualLootboxUpdateAt>(
        RequestType::GetUsualLootboxUpdateAt, "GetUsualLootboxUpdateAt", "GetUsualLootboxUpdateAtResolver", Get, Standard, &WebApiRequest::GetUsualLootboxUpdateAt),
    Row<UserToken, GetLootboxesInfoReply, &IWebCallbacks::OnGetLootboxesInfo>(
        RequestType::GetLootboxesInfo, "GetLootboxesInfo", "GetLootboxesInfoResolver", Get, Standard, &WebApiRequest::GetLootboxesInfo),
    Row<Lootbox, OpenLootboxReply, &IWebCallbacks::OnOpenLootbox>(
        RequestType::OpenLootbox, "OpenLootbox", "OpenLootboxResolver", Get, Standard, &WebApiRequest::OpenLootbox),
    Row<UserToken, GetSiteBalanceReply, &IWebCallbacks::OnGetSiteBalance>(
        RequestType::GetSiteBalance, "GetSiteBalance", "GetSiteBalanceResolver", Get, Standard, &WebApiRequest::GetSiteBalance),
    Row<UserToken, ApplicationInitializationReply, &IWebCallbacks::OnApplicationInitialization>(
        RequestType::ApplicationInitialization, "ApplicationInitialization", "ApplicationInitializationResolver", Get, Standard, &WebApiRequest::ApplicationInitialization),
    Row<UserToken, GetJackpotPoolReply, &IWebCallbacks::OnGetJackpotPool>(
        RequestType::GetJackpotPool, "GetJackpotPool", "GetJackpotPoolResolver", Get, Standard, &WebApiRequest::GetJackpotPool),
    Row<UserToken, GetJackpotWinnersInfoReply, &IWebCallbacks::OnGetJackpotWinnersInfo>(
        RequestType::GetJackpotWinnersInfo, "GetJackpotWinnersInfo", "GetJackpotWinnersInfoResolver", Get, Standard, &WebApiRequest::GetJackpotWinnersInfo),
    Row<UserToken, GetReferralListReply, &IWebCallbacks::OnGetReferralList>(
        RequestType::GetReferralsList, "GetReferralsList", "GetReferralListResolver", Get, Standard, &WebApiRequest::GetReferralsList),
    Row<Product, BuyProductReply, &IWebCallbacks::OnBuyProduct>(
        RequestType::BuyProduct, "BuyProduct", "BuyProductResolver", Get, Standard, &WebApiRequest::BuyProduct),
    Row<UserToken, GetNicknameChangePriceReply, &IWebCallbacks::OnGetNicknameChangePrice>(
        RequestType::GetNicknameChangePrice, "GetNicknameChangePrice", "GetNicknameChangePriceResolver", Get, Standard, &WebApiRequest::GetNicknameChangePrice),
    Row<SetReferrer, SetReferrerReply, &IWebCallbacks::OnSetReferrer>(
        RequestType::SetReferrer, "SetReferrer", "SetReferrerResolver", Get, Standard, &WebApiRequest::SetReferrer),
});
static_assert(std::tuple_size_v<decltype(Rows)> == CallbackCount, "one row per callback of the lists");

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
