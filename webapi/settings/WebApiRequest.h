#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One path template per endpoint, read from the "WebApi/WebApiRequest" asset.
// A template is the path word followed by "?key={0}&appId={1}&json={2}" (GET),
// "?key={0}&appId={1}" (PUT, the JSON is the body) or nothing (a bare GET).
// A member the asset leaves out keeps its default.
struct WebApiRequest {
    std::string DeviceAuthorization = "profile?key={0}&appId={1}&json={2}";
    std::string Authorization = "auth?key={0}&appId={1}&json={2}";
    std::string Register = "registeratsite?key={0}&appId={1}&json={2}";
    std::string TaskList = "tasklist?key={0}&appId={1}&json={2}";
    std::string TaskComplete = "completetask?key={0}&appId={1}&json={2}";
    std::string CompletedTasks = "tasks?key={0}&appId={1}&json={2}";
    std::string TokenValidation = "validation?key={0}&appId={1}&json={2}";
    std::string Exchange = "exchange?key={0}&appId={1}&json={2}";
    std::string ExchangeComplete = "exchangecomplete?key={0}&appId={1}&json={2}";
    std::string Spin = "spin?key={0}&appId={1}&json={2}";
    std::string CompleteAchievement = "achievementcomplete?key={0}&appId={1}&json={2}";
    std::string SpinRewards = "spinrewards?key={0}&appId={1}&json={2}";
    std::string Achievements = "achievements?key={0}&appId={1}&json={2}";
    std::string ExchangeHardToSoft = "hardtovaltor?key={0}&appId={1}&json={2}";
    std::string CompletedAchievements = "userachievements?key={0}&appId={1}&json={2}";
    std::string Time = "time";
    std::string KeepAlive = "keepalive";
    std::string ClientVersion = "mergeclientversion?key={0}&appId={1}&json={2}";
    std::string ChangeNickname = "nicknamechange?key={0}&appId={1}&json={2}";
    std::string ShareScore = "sharescore?key={0}&appId={1}&json={2}";
    std::string Leaderboard = "leaderboard?key={0}&appId={1}&json={2}";
    std::string HardCurrencyLeaderboard = "hardleaderboard?key={0}&appId={1}&json={2}";
    std::string DepositFromSiteToGame = "sitetogamedeposit?key={0}&appId={1}&json={2}";
    std::string ApplicationSettings = "appsettings?key={0}&appId={1}&json={2}";
    std::string SaveProgress = "saveprogress?key={0}&appId={1}";
    std::string SaveTutorialProgress = "savetutorialprogress?key={0}&appId={1}";
    std::string RetrieveProgress = "retrieveprogress?key={0}&appId={1}&json={2}";
    std::string GetAdventureMapStats = "getadventuremapstats?key={0}&appId={1}&json={2}";
    std::string AdventureMapLevelUp = "adventuremaplevelup?key={0}&appId={1}&json={2}";
    std::string GetAvailableMemberships = "availablestatuses?key={0}&appId={1}&json={2}";
    std::string GetPreviousTournamentStats = "previoustournamentstats?key={0}&appId={1}&json={2}";
    std::string RefuseOffer = "refuseoffer?key={0}&appId={1}&json={2}";
    std::string GetOffersAndBonuses = "getoffersandbonuses?key={0}&appId={1}&json={2}";
    std::string UnlinkDevice = "unlink?key={0}&appId={1}&json={2}";
    std::string GetCards = "getcards?key={0}&appId={1}&json={2}";
    std::string UpgradeCard = "upgradecard?key={0}&appId={1}&json={2}";
    std::string GetUsualLootboxUpdateAt = "getusuallootboxtime?key={0}&appId={1}&json={2}";
    std::string GetLootboxesInfo = "getlootboxesinfo?key={0}&appId={1}&json={2}";
    std::string OpenLootbox = "openlootbox?key={0}&appId={1}&json={2}";
    std::string GetSiteBalance = "getsitebalance?key={0}&appId={1}&json={2}";
    std::string ApplicationInitialization = "applicationinitialization?key={0}&appId={1}&json={2}";
    std::string GetJackpotPool = "getjackpotpool?key={0}&appId={1}&json={2}";
    std::string GetJackpotWinnersInfo = "getjackpotwinnersinfo?key={0}&appId={1}&json={2}";
    std::string GetReferralsList = "getreferrallist?key={0}&appId={1}&json={2}";
    std::string BuyProduct = "buyproduct?key={0}&appId={1}&json={2}";
    std::string GetNicknameChangePrice = "getnicknamechangeprice?key={0}&appId={1}&json={2}";
    std::string SetReferrer = "setreferrer?key={0}&appId={1}&json={2}";

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("DeviceAuthorization", &WebApiRequest::DeviceAuthorization),
                            json::Field("Authorization", &WebApiRequest::Authorization),
                            json::Field("Register", &WebApiRequest::Register),
                            json::Field("TaskList", &WebApiRequest::TaskList),
                            json::Field("TaskComplete", &WebApiRequest::TaskComplete),
                            json::Field("CompletedTasks", &WebApiRequest::CompletedTasks),
                            json::Field("TokenValidation", &WebApiRequest::TokenValidation),
                            json::Field("Exchange", &WebApiRequest::Exchange),
                            json::Field("ExchangeComplete", &WebApiRequest::ExchangeComplete),
                            json::Field("Spin", &WebApiRequest::Spin),
                            json::Field("CompleteAchievement", &WebApiRequest::CompleteAchievement),
                            json::Field("SpinRewards", &WebApiRequest::SpinRewards),
                            json::Field("Achievements", &WebApiRequest::Achievements),
                            json::Field("ExchangeHardToSoft", &WebApiRequest::ExchangeHardToSoft),
                            json::Field("CompletedAchievements", &WebApiRequest::CompletedAchievements),
                            json::Field("Time", &WebApiRequest::Time),
                            json::Field("KeepAlive", &WebApiRequest::KeepAlive),
                            json::Field("ClientVersion", &WebApiRequest::ClientVersion),
                            json::Field("ChangeNickname", &WebApiRequest::ChangeNickname),
                            json::Field("ShareScore", &WebApiRequest::ShareScore),
                            json::Field("Leaderboard", &WebApiRequest::Leaderboard),
                            json::Field("HardCurrencyLeaderboard", &WebApiRequest::HardCurrencyLeaderboard),
                            json::Field("DepositFromSiteToGame", &WebApiRequest::DepositFromSiteToGame),
                            json::Field("ApplicationSettings", &WebApiRequest::ApplicationSettings),
                            json::Field("SaveProgress", &WebApiRequest::SaveProgress),
                            json::Field("SaveTutorialProgress", &WebApiRequest::SaveTutorialProgress),
                            json::Field("RetrieveProgress", &WebApiRequest::RetrieveProgress),
                            json::Field("GetAdventureMapStats", &WebApiRequest::GetAdventureMapStats),
                            json::Field("AdventureMapLevelUp", &WebApiRequest::AdventureMapLevelUp),
                            json::Field("GetAvailableMemberships", &WebApiRequest::GetAvailableMemberships),
                            json::Field("GetPreviousTournamentStats", &WebApiRequest::GetPreviousTournamentStats),
                            json::Field("RefuseOffer", &WebApiRequest::RefuseOffer),
                            json::Field("GetOffersAndBonuses", &WebApiRequest::GetOffersAndBonuses),
                            json::Field("UnlinkDevice", &WebApiRequest::UnlinkDevice),
                            json::Field("GetCards", &WebApiRequest::GetCards),
                            json::Field("UpgradeCard", &WebApiRequest::UpgradeCard),
                            json::Field("GetUsualLootboxUpdateAt", &WebApiRequest::GetUsualLootboxUpdateAt),
                            json::Field("GetLootboxesInfo", &WebApiRequest::GetLootboxesInfo),
                            json::Field("OpenLootbox", &WebApiRequest::OpenLootbox),
                            json::Field("GetSiteBalance", &WebApiRequest::GetSiteBalance),
                            json::Field("ApplicationInitialization", &WebApiRequest::ApplicationInitialization),
                            json::Field("GetJackpotPool", &WebApiRequest::GetJackpotPool),
                            json::Field("GetJackpotWinnersInfo", &WebApiRequest::GetJackpotWinnersInfo),
                            json::Field("GetReferralsList", &WebApiRequest::GetReferralsList),
                            json::Field("BuyProduct", &WebApiRequest::BuyProduct),
                            json::Field("GetNicknameChangePrice", &WebApiRequest::GetNicknameChangePrice),
                            json::Field("SetReferrer", &WebApiRequest::SetReferrer));
    }
};

}  // namespace tindrel
