#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/interfaces/IValtorApiManager.h"
#include "webapi/requests/Register.h"

namespace tindrel::testing {

// A backend facade that sends nothing: it records each request by operation
// name (and the documents of saves, the product and text of purchases) so tests
// can check what was asked, and
// tests answer by firing the reply signals themselves. A request can be made to
// throw, as the client does when it is used before it is initialized.
class RecordingValtorApiManager final : public IValtorApiManager {
public:
    using IValtorApiManager::SaveProgress;
    using IValtorApiManager::SaveTutorial;

    struct Purchase {
        EProductType Type;
        std::string Text;
    };

    std::vector<std::string> Calls;
    // The offer keys of RefuseOffer, in order.
    std::vector<std::string> RefusedOffers;
    std::vector<Purchase> Purchases;
    std::vector<json::Json> SavedProgress;
    std::vector<json::Json> SavedTutorials;
    // The e-mail logins, as sent (the password only as the request carries it).
    std::vector<tindrel::Authorization> Authorizations;
    // The credentials each device unlink was sent with.
    std::vector<tindrel::Authorization> Unlinks;
    // The nicknames ChangeNickname was sent with, in order.
    std::vector<std::string> Nicknames;
    // The registrations, as sent (the password only as the request carries it).
    std::vector<tindrel::Register> Registrations;
    // The amounts of withdrawals and of deposits from the site, in order.
    std::vector<int32_t> Withdrawals;
    std::vector<int32_t> Deposits;
    bool Authorized = true;
    // Operation names whose next calls throw instead of sending.
    std::vector<std::string> Throwing;

    // How many requests of that operation were made.
    std::size_t Count(std::string_view operation) const;

    bool IsAuthorized() const override;
    void RetrieveProgress() override;
    void SaveProgress(const json::Json& document) override;
    void SaveTutorial(const json::Json& document) override;
    void Initialize() override;
    void Authorization(const tindrel::Authorization&) override;
    void DeviceAuthorization() override;
    void TokenValidation() override;
    void TaskList() override;
    void TaskComplete(const SignalQuestComplete&) override;
    void ExchangeComplete(const std::string&) override;
    void ExchangeList() override;
    void Spin(ESpinType) override;
    void SpinRewards() override;
    void Achievements() override;
    void CompletedAchievements() override;
    void CompleteAchievement(const std::string&) override;
    void ExchangeHardToValtor(int32_t) override;
    void NetworkTime() override;
    void ActualVersion() override;
    void ChangeNickname(const std::string&) override;
    void ShareScore(const mpz_class&) override;
    void GetLeaderboard() override;
    void GetHardCurrencyLeaderboard() override;
    void DepositFromSite(int32_t) override;
    void Registration(const std::string&, const std::string&, const std::string&, std::optional<int32_t>) override;
    void GetApplicationSettings() override;
    void LocationLevelUp() override;
    void GetAdventureMapStats() override;
    void GetAvailableMemberships() override;
    void GetPreviousTournamentStats() override;
    void RefuseOffer(const std::string&) override;
    void GetOffersAndBonuses() override;
    void KeepAlive() override;
    void UnlinkDevice(const tindrel::Authorization&) override;
    void GetCards() override;
    void UpgradeCard(int32_t) override;
    void GetUsualLootboxUpdateAt() override;
    void GetLootboxes() override;
    void OpenLootbox(int32_t) override;
    void GetSiteBalance() override;
    void ApplicationInitialization() override;
    void GetJackpotPool() override;
    void GetJackpotWinners() override;
    void GetReferralsList() override;
    void BuyProduct(EProductType type, const std::string& text) override;
    void SetReferralCode(int32_t) override;
    void GetNickNameChangePrice() override;

private:
    void Record(std::string_view operation);
};

}  // namespace tindrel::testing
