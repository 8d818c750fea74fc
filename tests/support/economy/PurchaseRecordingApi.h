/*
 * Stands in for the backend in tests of buying: BuyProduct appends to Purchases and the other
 * requests have empty bodies. No request sends an answer, so code that waits for a reply goes on
 * only when the test supplies one by other means. IsAuthorized is fixed at true, which lets
 * callers that check for a login carry on to the purchase.
 */
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/services/IValtorApiManager.h"

namespace tindrel::testing {

// A backend facade that keeps every purchase request with its product and text
// and ignores every other request.
class PurchaseRecordingApi final : public IValtorApiManager {
public:
    struct Purchase {
        EProductType Type;
        std::string Text;
    };

    // Kept in call order with repeats, so two identical requests give two entries; a test reads or
    // clears the list directly.
    std::vector<Purchase> Purchases;

    // The text is copied into the entry, so the caller's string may change or go away afterwards.
    void BuyProduct(EProductType type, const std::string& text) override { Purchases.push_back({type, text}); }

    bool IsAuthorized() const override { return true; }
    void Initialize() override {}
    // The parameter type needs its namespace here, because inside the class the plain name
    // Authorization finds this method instead of the type; UnlinkDevice has the same need.
    void Authorization(const tindrel::Authorization&) override {}
    void DeviceAuthorization() override {}
    void TokenValidation() override {}
    void TaskList() override {}
    void TaskComplete(const SignalQuestComplete&) override {}
    void ExchangeComplete(const std::string&) override {}
    void ExchangeList() override {}
    void Spin(ESpinType) override {}
    void SpinRewards() override {}
    void Achievements() override {}
    void CompletedAchievements() override {}
    void CompleteAchievement(const std::string&) override {}
    void ExchangeHardToValtor(int32_t) override {}
    void NetworkTime() override {}
    void ActualVersion() override {}
    void ChangeNickname(const std::string&) override {}
    void ShareScore(const mpz_class&) override {}
    void GetLeaderboard() override {}
    void GetHardCurrencyLeaderboard() override {}
    void DepositFromSite(int32_t) override {}
    void Registration(const std::string&, const std::string&, const std::string&, std::optional<int32_t>) override {}
    void GetApplicationSettings() override {}
    void RetrieveProgress() override {}
    void SaveProgress(const json::Json&) override {}
    void LocationLevelUp() override {}
    void GetAdventureMapStats() override {}
    void GetAvailableMemberships() override {}
    void GetPreviousTournamentStats() override {}
    void RefuseOffer(const std::string&) override {}
    void GetOffersAndBonuses() override {}
    void KeepAlive() override {}
    void SaveTutorial(const json::Json&) override {}
    void UnlinkDevice(const tindrel::Authorization&) override {}
    void GetCards() override {}
    void UpgradeCard(int32_t) override {}
    void GetUsualLootboxUpdateAt() override {}
    void GetLootboxes() override {}
    void OpenLootbox(int32_t) override {}
    void GetSiteBalance() override {}
    void ApplicationInitialization() override {}
    void GetJackpotPool() override {}
    void GetJackpotWinners() override {}
    void GetReferralsList() override {}
    void SetReferralCode(int32_t) override {}
    void GetNickNameChangePrice() override {}
};

}  // namespace tindrel::testing
