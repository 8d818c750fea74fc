#pragma once

#include <cstdint>
#include <memory>

#include "webapi/api/ResendWebRequests.h"
#include "webapi/api/ResponseResolverFactory.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/settings/WebApiRequest.h"
#include "webapi/settings/WebApiSettings.h"
#include "webapi/state/IAuthorazationService.h"
#include "webapi/state/IWebUnprocessedRequest.h"
#include "webapi/transport/RequestJson.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/web/IWebRequestService.h"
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
#include "webapi/requests/KeepAlive.h"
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

// The request layer: one operation per request type. Each gets a new resolver,
// writes the request JSON (with the token where the record carries one) and
// sends. A token-carrying request without a stored token fails at the call
// ("[ValtorApiRequests] You not authorized") and sends nothing.
class ValtorApiRequests {
public:
    // Builds the queue (reading its stored state), the transport (reading the
    // domain) and the resolver factory (checking the templates), in that order.
    ValtorApiRequests(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs,
                      std::shared_ptr<IWebCallbacks> callbacks, std::shared_ptr<IAuthorazationService> authorization,
                      std::shared_ptr<const WebApiSettings> settings, WebApiRequest templates);

    void Authorization(const ::tindrel::Authorization& request);
    void Register(const ::tindrel::Register& request);
    void TokenValidation();
    void TaskList();
    void TaskComplete(const ::tindrel::TaskComplete& request);
    void ExchangeList();
    void ExchangeComplete(const ::tindrel::ExchangeComplete& request);
    void CompletedTasks();
    void Spin(const ::tindrel::Spin& request);
    void DeviceAuthorization(const ::tindrel::DeviceAuthorization& request);
    void CompleteAchievement(const ::tindrel::CompleteAchievement& request);
    void SpinStats();
    void Achievements();
    void ExchangeHardToValtor(const ::tindrel::ExchangeHardToValtor& request);
    void CompletedAchievements();
    void Time();
    void KeepAlive();
    void ClientActualVersion();
    void ChangeNickname(const ::tindrel::NicknameChange& request);
    void ShareScore(const ::tindrel::ScoreShare& request);
    void GetLeaderboard();
    void GetHardCurrencyLeaderboard();
    void DepositFromSiteToGame(const ::tindrel::DepositFromSiteToGame& request);
    void GetApplicationSettings();
    void RetrieveProgress();
    void GetAdventureMapStats();
    void AdventureMapLevelUp();
    void GetAvailableMemberships();
    void GetPreviousTournamentStats();
    void RefuseOffer(const ::tindrel::RefuseOffer& request);
    void GetOffersAndBonuses();
    void UnlinkDevice(const ::tindrel::Authorization& request);
    void GetCards();
    void UpgradeCard(std::int32_t cardId);
    void GetUsualLootboxUpdateAt();
    void GetLootboxesInfo();
    void OpenLootbox(std::int32_t lootboxId);
    void GetSiteBalance();
    void ApplicationInitialization();
    void GetJackpotPool();
    void GetJackpotWinnersInfo();
    void GetReferralList();
    void BuyProduct(const ::tindrel::Product& request);
    void GetNicknameChangePrice();
    void SetReferrer(std::int32_t referrerCode);

    template <class T>
    void SaveProgress(const ::tindrel::SaveProgress<T>& request) {
        Send(RequestType::SaveProgress, request);
    }
    template <class T>
    void SaveTutorialProgress(const ::tindrel::SaveTutorialProgress<T>& request) {
        Send(RequestType::SaveTutorialProgress, request);
    }

    // The backend's test requests; their replies need an ITestWebCallbacks.
    void FailedRequest(const ::tindrel::Failed& request);
    void FailNext();

    void ResendFailedRequests();
    void RemoveFailedRequests();

    IWebUnprocessedRequest& Queue() { return *_queue; }

private:
    template <class T>
    void Send(RequestType type, const T& record) {
        auto resolver = _factory->Get(type);
        resolver->Request(ToRequestJson(record, *_authorization));
    }
    void SendSimple(RequestType type);

    std::shared_ptr<IAuthorazationService> _authorization;
    std::shared_ptr<const WebApiSettings> _settings;
    std::shared_ptr<IWebUnprocessedRequest> _queue;
    std::shared_ptr<const ResponseResolverFactory> _factory;
    std::unique_ptr<ResendWebRequests> _resend;
};

}  // namespace tindrel
