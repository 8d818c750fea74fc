#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/services/IValtorApiManager.h"

namespace tindrel::testing {

// A backend facade that sends nothing: it records each request by operation
// name (and the documents of saves) so tests can check what was asked, and
// tests answer by firing the reply signals themselves. A request can be made to
// throw, as the real facade does when no login token is held.
class RecordingValtorApiManager final : public IValtorApiManager {
public:
    using IValtorApiManager::SaveProgress;
    using IValtorApiManager::SaveTutorial;

    std::vector<std::string> Calls;
    std::vector<json::Json> SavedProgress;
    std::vector<json::Json> SavedTutorials;
    bool Authorized = true;
    // Operation names whose next calls throw instead of sending.
    std::vector<std::string> Throwing;

    std::size_t Count(std::string_view operation) const {
        std::size_t count = 0;
        for (const auto& call : Calls) count += call == operation ? 1 : 0;
        return count;
    }

    bool IsAuthorized() const override { return Authorized; }
    void RetrieveProgress() override { Record("RetrieveProgress"); }
    void SaveProgress(const json::Json& document) override {
        Record("SaveProgress");
        SavedProgress.push_back(document);
    }
    void SaveTutorial(const json::Json& document) override {
        Record("SaveTutorial");
        SavedTutorials.push_back(document);
    }
    void Initialize() override { Record("Initialize"); }
    void Authorization(const tindrel::Authorization&) override { Record("Authorization"); }
    void DeviceAuthorization() override { Record("DeviceAuthorization"); }
    void TokenValidation() override { Record("TokenValidation"); }
    void TaskList() override { Record("TaskList"); }
    void TaskComplete(const SignalQuestComplete&) override { Record("TaskComplete"); }
    void ExchangeComplete(const std::string&) override { Record("ExchangeComplete"); }
    void ExchangeList() override { Record("ExchangeList"); }
    void Spin(ESpinType) override { Record("Spin"); }
    void SpinRewards() override { Record("SpinRewards"); }
    void Achievements() override { Record("Achievements"); }
    void CompletedAchievements() override { Record("CompletedAchievements"); }
    void CompleteAchievement(const std::string&) override { Record("CompleteAchievement"); }
    void ExchangeHardToValtor(int32_t) override { Record("ExchangeHardToValtor"); }
    void NetworkTime() override { Record("NetworkTime"); }
    void ActualVersion() override { Record("ActualVersion"); }
    void ChangeNickname(const std::string&) override { Record("ChangeNickname"); }
    void ShareScore(const mpz_class&) override { Record("ShareScore"); }
    void GetLeaderboard() override { Record("GetLeaderboard"); }
    void GetHardCurrencyLeaderboard() override { Record("GetHardCurrencyLeaderboard"); }
    void DepositFromSite(int32_t) override { Record("DepositFromSite"); }
    void Registration(const std::string&, const std::string&, const std::string&, std::optional<int32_t>) override { Record("Registration"); }
    void GetApplicationSettings() override { Record("GetApplicationSettings"); }
    void LocationLevelUp() override { Record("LocationLevelUp"); }
    void GetAdventureMapStats() override { Record("GetAdventureMapStats"); }
    void GetAvailableMemberships() override { Record("GetAvailableMemberships"); }
    void GetPreviousTournamentStats() override { Record("GetPreviousTournamentStats"); }
    void RefuseOffer(const std::string&) override { Record("RefuseOffer"); }
    void GetOffersAndBonuses() override { Record("GetOffersAndBonuses"); }
    void KeepAlive() override { Record("KeepAlive"); }
    void UnlinkDevice(const tindrel::Authorization&) override { Record("UnlinkDevice"); }
    void GetCards() override { Record("GetCards"); }
    void UpgradeCard(int32_t) override { Record("UpgradeCard"); }
    void GetUsualLootboxUpdateAt() override { Record("GetUsualLootboxUpdateAt"); }
    void GetLootboxes() override { Record("GetLootboxes"); }
    void OpenLootbox(int32_t) override { Record("OpenLootbox"); }
    void GetSiteBalance() override { Record("GetSiteBalance"); }
    void ApplicationInitialization() override { Record("ApplicationInitialization"); }
    void GetJackpotPool() override { Record("GetJackpotPool"); }
    void GetJackpotWinners() override { Record("GetJackpotWinners"); }
    void GetReferralsList() override { Record("GetReferralsList"); }
    void BuyProduct(EProductType, const std::string&) override { Record("BuyProduct"); }
    void SetReferralCode(int32_t) override { Record("SetReferralCode"); }
    void GetNickNameChangePrice() override { Record("GetNickNameChangePrice"); }

private:
    void Record(std::string_view operation) {
        for (const auto& name : Throwing) {
            if (name == operation) throw std::runtime_error("[ValtorApiRequests] You not authorized");
        }
        Calls.emplace_back(operation);
    }
};

}  // namespace tindrel::testing
