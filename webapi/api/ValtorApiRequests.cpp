#include "webapi/api/ValtorApiRequests.h"

#include <utility>

#include "webapi/state/WebUnprocessedRequest.h"

namespace tindrel {

namespace {

::tindrel::CardUpgrade CardUpgradeFor(std::int32_t cardId) {
    ::tindrel::CardUpgrade record;
    record.CardId = cardId;
    return record;
}

::tindrel::Lootbox LootboxFor(std::int32_t lootboxId) {
    ::tindrel::Lootbox record;
    record.LootboxId = lootboxId;
    return record;
}

::tindrel::SetReferrer SetReferrerFor(std::int32_t referrerCode) {
    ::tindrel::SetReferrer record;
    record.SiteReferrerId = referrerCode;
    return record;
}

}  // namespace

ValtorApiRequests::ValtorApiRequests(web::IWebRequestService& service, prefs::IPlayerPrefs& prefs,
                                     std::shared_ptr<IWebCallbacks> callbacks,
                                     std::shared_ptr<IAuthorazationService> authorization,
                                     std::shared_ptr<const WebApiSettings> settings, WebApiRequest templates)
    : _authorization(std::move(authorization)), _settings(std::move(settings)) {
    _queue = std::make_shared<WebUnprocessedRequest>(prefs);
    auto transport = std::make_shared<WebRequestApi>(service, _settings);
    auto services = std::make_shared<ResolverServices>(
        ResolverServices{transport, std::move(callbacks), _authorization, _queue, ErrorHandler(_authorization)});
    _factory = std::make_shared<ResponseResolverFactory>(std::move(services), std::move(templates));
    _resend = std::make_unique<ResendWebRequests>(_factory, _queue, _authorization);
}

void ValtorApiRequests::SendSimple(RequestType type) { _factory->Get(type)->Request({}); }

void ValtorApiRequests::Authorization(const ::tindrel::Authorization& request) { Send(RequestType::Authorization, request); }

void ValtorApiRequests::Register(const ::tindrel::Register& request) { Send(RequestType::Register, request); }

void ValtorApiRequests::TokenValidation() { Send(RequestType::TokenValidation, ::tindrel::UserToken{}); }

void ValtorApiRequests::TaskList() { Send(RequestType::TaskList, ::tindrel::Tasks{}); }

void ValtorApiRequests::TaskComplete(const ::tindrel::TaskComplete& request) { Send(RequestType::TaskComplete, request); }

void ValtorApiRequests::ExchangeList() { Send(RequestType::Exchange, ::tindrel::UserToken{}); }

void ValtorApiRequests::ExchangeComplete(const ::tindrel::ExchangeComplete& request) { Send(RequestType::ExchangeComplete, request); }

void ValtorApiRequests::CompletedTasks() { Send(RequestType::CompletedTasks, ::tindrel::UserToken{}); }

void ValtorApiRequests::Spin(const ::tindrel::Spin& request) { Send(RequestType::Spin, request); }

void ValtorApiRequests::DeviceAuthorization(const ::tindrel::DeviceAuthorization& request) { Send(RequestType::DeviceAuthorization, request); }

void ValtorApiRequests::CompleteAchievement(const ::tindrel::CompleteAchievement& request) { Send(RequestType::CompleteAchievement, request); }

void ValtorApiRequests::SpinStats() { Send(RequestType::SpinRewards, ::tindrel::SpinStats{}); }

void ValtorApiRequests::Achievements() { Send(RequestType::Achievements, ::tindrel::Achievements{}); }

void ValtorApiRequests::ExchangeHardToValtor(const ::tindrel::ExchangeHardToValtor& request) { Send(RequestType::ExchangeHardToValtor, request); }

void ValtorApiRequests::CompletedAchievements() { Send(RequestType::CompletedAchievements, ::tindrel::CompletedAchievements{}); }

void ValtorApiRequests::Time() { SendSimple(RequestType::Time); }

void ValtorApiRequests::KeepAlive() { SendSimple(RequestType::KeepAlive); }

void ValtorApiRequests::ClientActualVersion() { Send(RequestType::ClientAcutalVersion, ::tindrel::ClientActualVersion{}); }

void ValtorApiRequests::ChangeNickname(const ::tindrel::NicknameChange& request) { Send(RequestType::ChangeNickname, request); }

void ValtorApiRequests::ShareScore(const ::tindrel::ScoreShare& request) { Send(RequestType::ShareScore, request); }

void ValtorApiRequests::GetLeaderboard() { Send(RequestType::Leaderboard, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetHardCurrencyLeaderboard() { Send(RequestType::HardCurrencyLeaderboard, ::tindrel::UserToken{}); }

void ValtorApiRequests::DepositFromSiteToGame(const ::tindrel::DepositFromSiteToGame& request) { Send(RequestType::DepositFromSiteToGame, request); }

void ValtorApiRequests::GetApplicationSettings() { Send(RequestType::ApplicationSettings, ::tindrel::ApplicationSettings{}); }

void ValtorApiRequests::RetrieveProgress() { Send(RequestType::RetrieveProgress, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetAdventureMapStats() { Send(RequestType::GetAdventureMapStats, ::tindrel::UserToken{}); }

void ValtorApiRequests::AdventureMapLevelUp() { Send(RequestType::AdventureMapLevelUp, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetAvailableMemberships() { Send(RequestType::GetAvailableMemberships, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetPreviousTournamentStats() { Send(RequestType::GetPreviousTournamentStats, ::tindrel::UserToken{}); }

void ValtorApiRequests::RefuseOffer(const ::tindrel::RefuseOffer& request) { Send(RequestType::RefuseOffer, request); }

void ValtorApiRequests::GetOffersAndBonuses() { Send(RequestType::GetOffersAndBonuses, ::tindrel::UserToken{}); }

void ValtorApiRequests::UnlinkDevice(const ::tindrel::Authorization& request) { Send(RequestType::UnlinkDevice, request); }

void ValtorApiRequests::GetCards() { Send(RequestType::GetCards, ::tindrel::UserToken{}); }

void ValtorApiRequests::UpgradeCard(std::int32_t cardId) { Send(RequestType::UpgradeCard, CardUpgradeFor(cardId)); }

void ValtorApiRequests::GetUsualLootboxUpdateAt() { Send(RequestType::GetUsualLootboxUpdateAt, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetLootboxesInfo() { Send(RequestType::GetLootboxesInfo, ::tindrel::UserToken{}); }

void ValtorApiRequests::OpenLootbox(std::int32_t lootboxId) { Send(RequestType::OpenLootbox, LootboxFor(lootboxId)); }

void ValtorApiRequests::GetSiteBalance() { Send(RequestType::GetSiteBalance, ::tindrel::UserToken{}); }

void ValtorApiRequests::ApplicationInitialization() { Send(RequestType::ApplicationInitialization, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetJackpotPool() { Send(RequestType::GetJackpotPool, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetJackpotWinnersInfo() { Send(RequestType::GetJackpotWinnersInfo, ::tindrel::UserToken{}); }

void ValtorApiRequests::GetReferralList() { Send(RequestType::GetReferralsList, ::tindrel::UserToken{}); }

void ValtorApiRequests::BuyProduct(const ::tindrel::Product& request) { Send(RequestType::BuyProduct, request); }

void ValtorApiRequests::GetNicknameChangePrice() { Send(RequestType::GetNicknameChangePrice, ::tindrel::UserToken{}); }

void ValtorApiRequests::SetReferrer(std::int32_t referrerCode) { Send(RequestType::SetReferrer, SetReferrerFor(referrerCode)); }

void ValtorApiRequests::FailedRequest(const ::tindrel::Failed& request) { Send(RequestType::FailedRequest, request); }

void ValtorApiRequests::FailNext() { Send(RequestType::FailNext, ::tindrel::FailNext{}); }

void ValtorApiRequests::ResendFailedRequests() { _resend->Resend(); }

void ValtorApiRequests::RemoveFailedRequests() { _queue->Clear(); }

}  // namespace tindrel
