#include "webapi/api/ValtorApi.h"

#include <utility>

#include "webapi/api/DummyWebCallbacks.h"
#include "webapi/state/AuthorizationService.h"

namespace tindrel {

ValtorApi::ValtorApi(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs, const IWebApiAssets& assets)
    : _service(service), _prefs(prefs), _assets(assets) {}

void ValtorApi::Initialize(IWebCallbacks* callbacks) {
    _isInitialized = false;
    std::shared_ptr<IWebCallbacks> callbackSet;
    if (callbacks == nullptr) {
        callbackSet = std::make_shared<DummyWebCallbacks>();
    } else {
        // Not owned: the game's facade lives for the whole run.
        callbackSet = std::shared_ptr<IWebCallbacks>(callbacks, [](IWebCallbacks*) {});
    }
    auto authorization = std::make_shared<WebApi::AuthorizationService>(_prefs);
    _authorization = authorization;
    auto settings = std::make_shared<const WebApiSettings>(_assets.LoadSettings());
    _requests = std::make_unique<ValtorApiRequests>(_service, _prefs, std::move(callbackSet), authorization,
                                                    std::move(settings), _assets.LoadRequests());
    _authorization->Initialize();
    _isInitialized = true;
}

ValtorApiRequests& ValtorApi::Requests() {
    if (!_isInitialized) throw core::InvalidOperationException("[ValtorApi] Api not initialized");
    return *_requests;
}

void ValtorApi::Authorization(const ::tindrel::Authorization& request) { Requests().Authorization(request); }

void ValtorApi::Register(const ::tindrel::Register& request) { Requests().Register(request); }

void ValtorApi::TokenValidation() { Requests().TokenValidation(); }

void ValtorApi::TaskList() { Requests().TaskList(); }

void ValtorApi::TaskComplete(const ::tindrel::TaskComplete& request) { Requests().TaskComplete(request); }

void ValtorApi::ExchangeList() { Requests().ExchangeList(); }

void ValtorApi::ExchangeComplete(const ::tindrel::ExchangeComplete& request) { Requests().ExchangeComplete(request); }

void ValtorApi::CompletedTasks() { Requests().CompletedTasks(); }

void ValtorApi::Spin(const ::tindrel::Spin& request) { Requests().Spin(request); }

void ValtorApi::DeviceAuthorization(const ::tindrel::DeviceAuthorization& request) { Requests().DeviceAuthorization(request); }

void ValtorApi::CompleteAchievement(const ::tindrel::CompleteAchievement& request) { Requests().CompleteAchievement(request); }

void ValtorApi::SpinStats() { Requests().SpinStats(); }

void ValtorApi::Achievements() { Requests().Achievements(); }

void ValtorApi::ExchangeHardToValtor(const ::tindrel::ExchangeHardToValtor& request) { Requests().ExchangeHardToValtor(request); }

void ValtorApi::CompletedAchievements() { Requests().CompletedAchievements(); }

void ValtorApi::Time() { Requests().Time(); }

void ValtorApi::KeepAlive() { Requests().KeepAlive(); }

void ValtorApi::ClientActualVersion() { Requests().ClientActualVersion(); }

void ValtorApi::ChangeNickname(const ::tindrel::NicknameChange& request) { Requests().ChangeNickname(request); }

void ValtorApi::ShareScore(const ::tindrel::ScoreShare& request) { Requests().ShareScore(request); }

void ValtorApi::GetLeaderboard() { Requests().GetLeaderboard(); }

void ValtorApi::GetHardCurrencyLeaderboard() { Requests().GetHardCurrencyLeaderboard(); }

void ValtorApi::DepositFromSiteToGame(const ::tindrel::DepositFromSiteToGame& request) { Requests().DepositFromSiteToGame(request); }

void ValtorApi::GetApplicationSettings() { Requests().GetApplicationSettings(); }

void ValtorApi::RetrieveProgress() { Requests().RetrieveProgress(); }

void ValtorApi::GetAdventureMapStats() { Requests().GetAdventureMapStats(); }

void ValtorApi::AdventureMapLevelUp() { Requests().AdventureMapLevelUp(); }

void ValtorApi::GetAvailableMemberships() { Requests().GetAvailableMemberships(); }

void ValtorApi::GetPreviousTournamentStats() { Requests().GetPreviousTournamentStats(); }

void ValtorApi::RefuseOffer(const ::tindrel::RefuseOffer& request) { Requests().RefuseOffer(request); }

void ValtorApi::GetOffersAndBonuses() { Requests().GetOffersAndBonuses(); }

void ValtorApi::UnlinkDevice(const ::tindrel::Authorization& request) { Requests().UnlinkDevice(request); }

void ValtorApi::GetCards() { Requests().GetCards(); }

void ValtorApi::UpgradeCard(std::int32_t cardId) { Requests().UpgradeCard(cardId); }

void ValtorApi::GetUsualLootboxUpdateAt() { Requests().GetUsualLootboxUpdateAt(); }

void ValtorApi::GetLootboxesInfo() { Requests().GetLootboxesInfo(); }

void ValtorApi::OpenLootbox(std::int32_t lootboxId) { Requests().OpenLootbox(lootboxId); }

void ValtorApi::GetSiteBalance() { Requests().GetSiteBalance(); }

void ValtorApi::ApplicationInitialization() { Requests().ApplicationInitialization(); }

void ValtorApi::GetJackpotPool() { Requests().GetJackpotPool(); }

void ValtorApi::GetJackpotWinnersInfo() { Requests().GetJackpotWinnersInfo(); }

void ValtorApi::GetReferralList() { Requests().GetReferralList(); }

void ValtorApi::BuyProduct(const ::tindrel::Product& request) { Requests().BuyProduct(request); }

void ValtorApi::GetNicknameChangePrice() { Requests().GetNicknameChangePrice(); }

void ValtorApi::SetReferrer(std::int32_t referrerCode) { Requests().SetReferrer(referrerCode); }

void ValtorApi::ResendFailedRequests() { Requests().ResendFailedRequests(); }

void ValtorApi::RemoveFailedRequests() { Requests().RemoveFailedRequests(); }

void ValtorApi::LogOut() {
    Requests();
    _authorization->LogOut();
}

}  // namespace tindrel
