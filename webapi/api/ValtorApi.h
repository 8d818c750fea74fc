#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "webapi/api/IWebApiAssets.h"
#include "webapi/api/ValtorApiRequests.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/state/IAuthorazationService.h"
#include "platform/core/Exceptions.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel {

// The client's entry point: one operation per backend request. Each returns at
// once; its outcome arrives only through the callback set, on the main thread,
// in a later frame. Every request operation fails with "[ValtorApi] Api not
// initialized" before Initialize has succeeded.
//
// An instance the game's facade owns rather than a static object, so that tests
// and the facade each build their own over their own transport and preferences.
class ValtorApi {
public:
    ValtorApi(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs, const IWebApiAssets& assets);

    // Builds the client anew from the assets and the stored state. Without a
    // callback set the replies are only logged. A failure (no domain for the
    // platform, a missing asset, a template of the wrong form) leaves the client
    // not initialized. The callback set must outlive the client's requests.
    void Initialize(IWebCallbacks* callbacks = nullptr);

    bool IsInitialized() const { return _isInitialized; }
    bool IsAuthorized() const { return _authorization != nullptr && _authorization->IsAuthorized(); }
    // Empty when there is none, or before Initialize.
    std::string Token() const { return _authorization != nullptr ? _authorization->Token() : std::string(); }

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
        Requests().SaveProgress(request);
    }
    template <class T>
    void SaveTutorialProgress(const ::tindrel::SaveTutorialProgress<T>& request) {
        Requests().SaveTutorialProgress(request);
    }

    void ResendFailedRequests();
    void RemoveFailedRequests();
    void LogOut();

    // The request layer itself, for the backend's test requests.
    ValtorApiRequests& Requests();

private:
    web::IWebRequestService& _service;
    prefs::IPlayerPrefs& _prefs;
    const IWebApiAssets& _assets;
    std::shared_ptr<IAuthorazationService> _authorization;
    std::unique_ptr<ValtorApiRequests> _requests;
    bool _isInitialized = false;
};

}  // namespace tindrel
