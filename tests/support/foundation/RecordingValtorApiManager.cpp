/*
 * Turns backend requests into entries in plain lists. Each request goes through Record, which
 * either throws or appends the operation name to Calls; requests whose arguments are kept also
 * push them into a list of their own. Where that push stands matters: after Record, a throwing
 * call leaves no argument behind, while before it the argument is kept even though the call
 * throws. IsAuthorized is the one override that goes round Record and just reads a flag.
 */
#include "tests/support/foundation/RecordingValtorApiManager.h"

#include <stdexcept>

namespace tindrel::testing {

// Matches whole names, case included: with Calls holding Spin, SpinRewards, Spin, asking for
// "Spin" gives 2. A call that threw is not counted, because Record throws before it appends.
std::size_t RecordingValtorApiManager::Count(std::string_view operation) const {
    std::size_t count = 0;
    for (const auto& call : Calls) count += call == operation ? 1 : 0;
    return count;
}

void RecordingValtorApiManager::Record(std::string_view operation) {
    // Checked before the append, so a throwing request leaves no trace in Calls. The name stays in
    // Throwing, so the operation goes on throwing until the test takes it out.
    for (const auto& name : Throwing) {
        if (name == operation) throw std::runtime_error("[ValtorApiRequests] You not authorized");
    }
    // Builds an owned string, so the entry does not depend on the buffer behind the view.
    Calls.emplace_back(operation);
}

// Not recorded, so code that polls it does not add noise to the order of Calls.
bool RecordingValtorApiManager::IsAuthorized() const {
    return Authorized;
}

void RecordingValtorApiManager::RetrieveProgress() {
    Record("RetrieveProgress");
}

void RecordingValtorApiManager::SaveProgress(const json::Json& document) {
    // Recorded first: if this throws, the document is not kept, so SavedProgress stays in step
    // with the SaveProgress entries in Calls.
    Record("SaveProgress");
    SavedProgress.push_back(document);
}

void RecordingValtorApiManager::SaveTutorial(const json::Json& document) {
    Record("SaveTutorial");
    SavedTutorials.push_back(document);
}

void RecordingValtorApiManager::Initialize() {
    Record("Initialize");
}

void RecordingValtorApiManager::Authorization(const tindrel::Authorization& authorization) {
    // Kept before Record, so the credentials of a throwing login can still be checked;
    // Authorizations may then be longer than Count("Authorization").
    Authorizations.push_back(authorization);
    Record("Authorization");
}

void RecordingValtorApiManager::DeviceAuthorization() {
    Record("DeviceAuthorization");
}

void RecordingValtorApiManager::TokenValidation() {
    Record("TokenValidation");
}

void RecordingValtorApiManager::TaskList() {
    Record("TaskList");
}

// The argument is dropped, as in the other methods with unnamed parameters: a test sees that the
// call was made, not what it carried.
void RecordingValtorApiManager::TaskComplete(const SignalQuestComplete&) {
    Record("TaskComplete");
}

void RecordingValtorApiManager::ExchangeComplete(const std::string&) {
    Record("ExchangeComplete");
}

void RecordingValtorApiManager::ExchangeList() {
    Record("ExchangeList");
}

void RecordingValtorApiManager::Spin(ESpinType) {
    Record("Spin");
}

void RecordingValtorApiManager::SpinRewards() {
    Record("SpinRewards");
}

void RecordingValtorApiManager::Achievements() {
    Record("Achievements");
}

void RecordingValtorApiManager::CompletedAchievements() {
    Record("CompletedAchievements");
}

void RecordingValtorApiManager::CompleteAchievement(const std::string&) {
    Record("CompleteAchievement");
}

void RecordingValtorApiManager::ExchangeHardToValtor(int32_t amount) {
    Record("ExchangeHardToValtor");
    // Reached only when Record did not throw, so Withdrawals holds the amounts of recorded calls
    // alone.
    Withdrawals.push_back(amount);
}

void RecordingValtorApiManager::NetworkTime() {
    Record("NetworkTime");
}

void RecordingValtorApiManager::ActualVersion() {
    Record("ActualVersion");
}

void RecordingValtorApiManager::ChangeNickname(const std::string& nick) {
    Record("ChangeNickname");
    Nicknames.push_back(nick);
}

void RecordingValtorApiManager::ShareScore(const mpz_class&) {
    Record("ShareScore");
}

void RecordingValtorApiManager::GetLeaderboard() {
    Record("GetLeaderboard");
}

void RecordingValtorApiManager::GetHardCurrencyLeaderboard() {
    Record("GetHardCurrencyLeaderboard");
}

void RecordingValtorApiManager::DepositFromSite(int32_t amount) {
    Record("DepositFromSite");
    Deposits.push_back(amount);
}

void RecordingValtorApiManager::Registration(const std::string& email, const std::string& password,
                                             const std::string& ip, std::optional<int32_t> referralCode) {
    // Builds the Register in place from the four arguments, before Record, so an attempt that
    // throws is kept too.
    Registrations.emplace_back(email, password, ip, referralCode);
    Record("Registration");
}

void RecordingValtorApiManager::GetApplicationSettings() {
    Record("GetApplicationSettings");
}

void RecordingValtorApiManager::LocationLevelUp() {
    Record("LocationLevelUp");
}

void RecordingValtorApiManager::GetAdventureMapStats() {
    Record("GetAdventureMapStats");
}

void RecordingValtorApiManager::GetAvailableMemberships() {
    Record("GetAvailableMemberships");
}

void RecordingValtorApiManager::GetPreviousTournamentStats() {
    Record("GetPreviousTournamentStats");
}

void RecordingValtorApiManager::RefuseOffer(const std::string& offerKey) {
    // Also kept ahead of Record: a refusal that throws still shows its key.
    RefusedOffers.push_back(offerKey);
    Record("RefuseOffer");
}

void RecordingValtorApiManager::GetOffersAndBonuses() {
    Record("GetOffersAndBonuses");
}

void RecordingValtorApiManager::KeepAlive() {
    Record("KeepAlive");
}

void RecordingValtorApiManager::UnlinkDevice(const tindrel::Authorization& authorization) {
    Record("UnlinkDevice");
    // Unlike Authorization, the credentials are kept only once the call is recorded.
    Unlinks.push_back(authorization);
}

void RecordingValtorApiManager::GetCards() {
    Record("GetCards");
}

void RecordingValtorApiManager::UpgradeCard(int32_t) {
    Record("UpgradeCard");
}

void RecordingValtorApiManager::GetUsualLootboxUpdateAt() {
    Record("GetUsualLootboxUpdateAt");
}

void RecordingValtorApiManager::GetLootboxes() {
    Record("GetLootboxes");
}

void RecordingValtorApiManager::OpenLootbox(int32_t) {
    Record("OpenLootbox");
}

void RecordingValtorApiManager::GetSiteBalance() {
    Record("GetSiteBalance");
}

void RecordingValtorApiManager::ApplicationInitialization() {
    Record("ApplicationInitialization");
}

void RecordingValtorApiManager::GetJackpotPool() {
    Record("GetJackpotPool");
}

void RecordingValtorApiManager::GetJackpotWinners() {
    Record("GetJackpotWinners");
}

void RecordingValtorApiManager::GetReferralsList() {
    Record("GetReferralsList");
}

void RecordingValtorApiManager::BuyProduct(EProductType type, const std::string& text) {
    Record("BuyProduct");
    // Entry i belongs to the i-th BuyProduct in Calls, since both lists grow together and a throw
    // adds to neither.
    Purchases.push_back({type, text});
}

void RecordingValtorApiManager::SetReferralCode(int32_t) {
    Record("SetReferralCode");
}

void RecordingValtorApiManager::GetNickNameChangePrice() {
    Record("GetNickNameChangePrice");
}

}  // namespace tindrel::testing
