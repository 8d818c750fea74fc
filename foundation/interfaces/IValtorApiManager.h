#pragma once

#include <gmpxx.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "webapi/records/WebApiEnums.h"
#include "webapi/requests/Authorization.h"
#include "foundation/interfaces/BackendSignals.h"
#include "platform/json/Json.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

// The game's backend facade. Every operation sends one request and returns at
// once; the reply comes back later on the main thread as a signal. An operation
// that needs the login token is not sent while none is held: its reply comes in
// a later frame with the code NoToken, through the same signals as any failure.
class IValtorApiManager {
public:
    virtual ~IValtorApiManager() = default;

    virtual bool IsAuthorized() const = 0;
    virtual void Initialize() = 0;
    virtual void Authorization(const tindrel::Authorization& authorization) = 0;
    virtual void DeviceAuthorization() = 0;
    virtual void TokenValidation() = 0;
    virtual void TaskList() = 0;
    virtual void TaskComplete(const SignalQuestComplete& signal) = 0;
    virtual void ExchangeComplete(const std::string& key) = 0;
    virtual void ExchangeList() = 0;
    virtual void Spin(ESpinType type) = 0;
    virtual void SpinRewards() = 0;
    virtual void Achievements() = 0;
    virtual void CompletedAchievements() = 0;
    virtual void CompleteAchievement(const std::string& key) = 0;
    virtual void ExchangeHardToValtor(int32_t amount) = 0;
    virtual void NetworkTime() = 0;
    virtual void ActualVersion() = 0;
    virtual void ChangeNickname(const std::string& nick) = 0;
    virtual void ShareScore(const mpz_class& score) = 0;
    virtual void GetLeaderboard() = 0;
    virtual void GetHardCurrencyLeaderboard() = 0;
    virtual void DepositFromSite(int32_t amount) = 0;
    virtual void Registration(const std::string& email, const std::string& password, const std::string& ip,
                              std::optional<int32_t> referralCode) = 0;
    virtual void GetApplicationSettings() = 0;
    virtual void RetrieveProgress() = 0;
    // The document travels as the request's "Data" member.
    virtual void SaveProgress(const json::Json& document) = 0;
    virtual void LocationLevelUp() = 0;
    virtual void GetAdventureMapStats() = 0;
    virtual void GetAvailableMemberships() = 0;
    virtual void GetPreviousTournamentStats() = 0;
    virtual void RefuseOffer(const std::string& offerKey) = 0;
    virtual void GetOffersAndBonuses() = 0;
    virtual void KeepAlive() = 0;
    virtual void SaveTutorial(const json::Json& document) = 0;
    virtual void UnlinkDevice(const tindrel::Authorization& authorization) = 0;
    virtual void GetCards() = 0;
    virtual void UpgradeCard(int32_t cardId) = 0;
    virtual void GetUsualLootboxUpdateAt() = 0;
    virtual void GetLootboxes() = 0;
    virtual void OpenLootbox(int32_t lootboxId) = 0;
    virtual void GetSiteBalance() = 0;
    virtual void ApplicationInitialization() = 0;
    virtual void GetJackpotPool() = 0;
    virtual void GetJackpotWinners() = 0;
    virtual void GetReferralsList() = 0;
    virtual void BuyProduct(EProductType type, const std::string& parameter) = 0;
    virtual void SetReferralCode(int32_t referrerCode) = 0;
    virtual void GetNickNameChangePrice() = 0;

    // Any record as the saved document.
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, json::Json>)
    void SaveProgress(const T& document) {
        SaveProgress(json::ToJson(document));
    }

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, json::Json>)
    void SaveTutorial(const T& document) {
        SaveTutorial(json::ToJson(document));
    }
};

}  // namespace tindrel
