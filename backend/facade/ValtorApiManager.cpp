/*
 * Stands between the game and the backend's web client: game code calls a method, and the answer
 * comes back later, as a rule as a signal on the bus. A method hands its request to a Send helper
 * together with the operation that handles the reply. The helpers stop requests that lack a needed
 * login token and fold repeated asks of three types into one. The client then calls the reply
 * operations, which read the code and fire the signals. Initialize must come first, since it
 * registers this object with the client.
 */
#include "backend/facade/ValtorApiManager.h"

#include <algorithm>
#include <utility>

#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalAdventureMapStatsResponse.h"
#include "foundation/signals/SignalApplicationInitializationError.h"
#include "foundation/signals/SignalApplicationInitializationSuccess.h"
#include "foundation/signals/SignalApplicationSettings.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalCardLevelUpFailed.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "foundation/signals/SignalChestOpened.h"
#include "foundation/signals/SignalCompletedAchievementsListReply.h"
#include "foundation/signals/SignalCompletedDepositFromSiteToGame.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalDeviceTokenAuthorizationSuccess.h"
#include "foundation/signals/SignalExchangeCompleted.h"
#include "foundation/signals/SignalExchangeStore.h"
#include "foundation/signals/SignalGetReferralCode.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalJackpotPool.h"
#include "foundation/signals/SignalJackpotWinners.h"
#include "foundation/signals/SignalKeepAlive.h"
#include "foundation/signals/SignalLastTournamentStats.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalLootboxesListReceived.h"
#include "foundation/signals/SignalNetworkTime.h"
#include "foundation/signals/SignalNicknameChangeResult.h"
#include "foundation/signals/SignalOffersAndBonuses.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalReferralsList.h"
#include "foundation/signals/SignalRefuseOffer.h"
#include "foundation/signals/SignalRegistrationResponse.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalServerSaveTutorialResult.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalSpinRewardsGame.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalRequestFailed.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/requests/CardUpgrade.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/DepositFromSiteToGame.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/ExchangeComplete.h"
#include "webapi/requests/ExchangeHardToValtor.h"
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
#include "webapi/requests/TaskComplete.h"

namespace tindrel {

namespace {

constexpr std::string_view kTag = "ValtorApiManager";
// How long the saved progress's reply answers a new ask: the restore check's
// reply is read again by the loading a few frames later, once the start's other
// answers are in.
constexpr int RecentProgressFrames = 30;

void LogCode(std::string_view callback, ValtorApiErrorCode errorCode) {
    core::Log::Info(kTag, std::string(callback) + " errorCode: " + errorCode.ToString());
}

}  // namespace

ValtorApiManager::ValtorApiManager(std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                                   std::shared_ptr<IHolder<MembershipId>> membershipIdHolder,
                                   std::shared_ptr<ValtorApi> api, std::shared_ptr<engine::IDeviceInfo> deviceInfo,
                                   std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _membershipIdHolder(std::move(membershipIdHolder)),
      _api(std::move(api)),
      _deviceInfo(std::move(deviceInfo)),
      _scheduler(std::move(scheduler)) {}

// ---- sending ----

template <class Reply>
bool ValtorApiManager::Refused(RequestType type, Callback<Reply> callback) {
    // A request passes if its catalogue row asks for no token or if a login token is held.
    // Otherwise the request's own reply operation gets an empty record and NoToken, so whoever
    // waits is answered as after a failed request.
    if (!FindRequestRow(type).NeedsToken || _api->IsAuthorized()) return false;
    core::Log::Warning(kTag, std::string(FindRequestRow(type).TypeName) + " needs a login token; none is held");
    // Queued instead of called here, so the caller finishes its own work before the answer's
    // signals fire, as it would with a real reply.
    AnswerNextFrame([this, callback]() { (this->*callback)(Reply{}, ValtorApiErrorCode::NoToken); });
    return true;
}

// For requests with a record. They are sent one for one, since two asks with different contents
// cannot share a reply. The callback serves only for a refusal; a request that goes out is
// answered through the client's callback set.
template <class Reply, class Record>
void ValtorApiManager::Send(RequestType type, const Record& record, Callback<Reply> callback) {
    if (Refused(type, callback)) return;
    _api->Send(type, record);
}

// For requests without a record. The token check comes before the shared mark, so a refused
// request leaves no mark behind that would swallow later asks.
template <class Reply>
void ValtorApiManager::Send(RequestType type, Callback<Reply> callback) {
    if (Refused(type, callback)) return;
    if (!SendShared(type)) return;
    try {
        _api->Send(type);
    } catch (...) {
        // Nothing went out, so no reply will clear the mark; left in place it would hold back
        // later asks of this type.
        Answered(type);
        throw;
    }
}

// Returns true when the caller should send. Only the three types named here are shared: the first
// ask marks its type as out, and further asks return false until Answered takes the mark away.
bool ValtorApiManager::SendShared(RequestType type) {
    if (type != RequestType::RetrieveProgress && type != RequestType::TokenValidation && type != RequestType::Time) {
        return true;
    }
    if (std::find(_sharedOut.begin(), _sharedOut.end(), type) != _sharedOut.end()) {
        core::Log::Debug(kTag, std::string(FindRequestRow(type).TypeName) + " is out already; its reply serves this ask too");
        return false;
    }
    _sharedOut.push_back(type);
    return true;
}

// Does nothing if the type is not marked, so reply operations can call it without checking, also
// when the answer was a refusal and nothing was sent.
void ValtorApiManager::Answered(RequestType type) { std::erase(_sharedOut, type); }

// Only the first answer in an empty queue starts the timer; those that follow wait for the same
// run. Three refusals in one frame thus share one timer and are answered in the order they came.
void ValtorApiManager::AnswerNextFrame(std::function<void()> answer) {
    _answers.push_back(std::move(answer));
    if (_answers.size() == 1) _answersTimer = _scheduler->TimerFrame(0, [this]() { RunAnswers(); });
}

void ValtorApiManager::RunAnswers() {
    // The queue is emptied before the answers run. An answer may queue another one, which then
    // finds an empty queue, starts its own timer and waits for the next run instead of changing
    // the list being walked.
    std::vector<std::function<void()>> answers;
    answers.swap(_answers);
    for (auto& answer : answers) {
        // Caught per answer, so that one failing subscriber does not cost the remaining requests
        // their answers.
        try {
            answer();
        } catch (const std::exception& e) {
            core::Log::Error(kTag, std::string("An answer's subscriber failed: ") + e.what());
        }
    }
}

// ---- IValtorApiManager ----

bool ValtorApiManager::IsAuthorized() const { return _api->IsAuthorized(); }

// Registers this object as the client's callback set before listening for the two signals that
// send requests. Quest and achievement claims arrive that way; the other requests start from
// direct calls.
void ValtorApiManager::Initialize() {
    _api->Initialize(this);
    _disposable += _signalBus->Subscribe<SignalQuestComplete>(
        [this](const SignalQuestComplete& signal) { TaskComplete(signal); });
    _disposable += _signalBus->Subscribe<SignalAchievementComplete>(
        [this](const SignalAchievementComplete& signal) { CompleteAchievement(signal.Key); });
}

void ValtorApiManager::Dispose() { _disposable.Dispose(); }

void ValtorApiManager::Authorization(const tindrel::Authorization& authorization) {
    Send(RequestType::Authorization, authorization, &ValtorApiManager::OnAuthorization);
}

void ValtorApiManager::DeviceAuthorization() {
    tindrel::DeviceAuthorization request;
    try {
        request.DeviceId = _deviceInfo->DeviceUniqueIdentifier();
    } catch (const core::Exception& e) {
        // Called from replies as well (a token validation without a token), so the
        // failure is answered like one instead of escaping into the web layer.
        core::Log::Error(kTag, std::string("The device identifier cannot be read: ") + e.what());
        // The code takes the failure branch there and ends in
        // SignalApplicationInitializationError, the same signal a rejected device login gives.
        AnswerNextFrame([this]() { OnDeviceAuthorization({}, ValtorApiErrorCode::NoDeviceId); });
        return;
    }
    Send(RequestType::DeviceAuthorization, request, &ValtorApiManager::OnDeviceAuthorization);
}

// Shared: while one validation is out, a second ask sends nothing and the one reply serves both. A
// successful login lifts the mark early, since it changes the token to check.
void ValtorApiManager::TokenValidation() { Send(RequestType::TokenValidation, &ValtorApiManager::OnTokenValidation); }

void ValtorApiManager::TaskList() { Send(RequestType::TaskList, &ValtorApiManager::OnTaskList); }

void ValtorApiManager::TaskComplete(const SignalQuestComplete& signal) {
    tindrel::TaskComplete request;
    request.Key = signal.Key;
    Send(RequestType::TaskComplete, request, &ValtorApiManager::OnTaskComplete);
}

void ValtorApiManager::ExchangeComplete(const std::string& key) {
    tindrel::ExchangeComplete request;
    request.Key = key;
    Send(RequestType::ExchangeComplete, request, &ValtorApiManager::OnExchangeComplete);
}

void ValtorApiManager::ExchangeList() { Send(RequestType::Exchange, &ValtorApiManager::OnExchange); }

void ValtorApiManager::Spin(ESpinType type) {
    tindrel::Spin request;
    request.Type = type;
    Send(RequestType::Spin, request, &ValtorApiManager::OnSpin);
}

void ValtorApiManager::SpinRewards() { Send(RequestType::SpinRewards, &ValtorApiManager::OnSpinRewards); }

// Callers need not ask for the completed list as well; OnAchievements does that once this one has
// arrived.
void ValtorApiManager::Achievements() { Send(RequestType::Achievements, &ValtorApiManager::OnAchievements); }

void ValtorApiManager::CompletedAchievements() {
    Send(RequestType::CompletedAchievements, &ValtorApiManager::OnCompletedAchievements);
}

// Reached through SignalAchievementComplete. OnCompleteAchievement announces the reward, or
// reports a failure as an API error.
void ValtorApiManager::CompleteAchievement(const std::string& key) {
    tindrel::CompleteAchievement request;
    request.Key = key;
    Send(RequestType::CompleteAchievement, request, &ValtorApiManager::OnCompleteAchievement);
}

void ValtorApiManager::ExchangeHardToValtor(int32_t amount) {
    tindrel::ExchangeHardToValtor request;
    request.Hard = amount;
    Send(RequestType::ExchangeHardToValtor, request, &ValtorApiManager::OnExchangeHardToValtor);
}

// Does by hand what the record-free Send does, because OnTime takes no error code and so does not
// fit its callback type. There is no token check here, so the clock can be asked for before a
// login.
void ValtorApiManager::NetworkTime() {
    if (!SendShared(RequestType::Time)) return;
    try {
        _api->Send(RequestType::Time);
    } catch (...) {
        Answered(RequestType::Time);
        throw;
    }
}

void ValtorApiManager::ActualVersion() {
    Send(RequestType::ClientAcutalVersion, &ValtorApiManager::OnClientActualVersion);
}

void ValtorApiManager::ChangeNickname(const std::string& nick) {
    NicknameChange request;
    request.Nick = nick;
    Send(RequestType::ChangeNickname, request, &ValtorApiManager::OnNicknameChange);
}

void ValtorApiManager::ShareScore(const mpz_class& score) {
    ScoreShare request;
    // Sent as decimal text, so a score beyond 64 bits keeps all its digits: 2 to the power of 64
    // goes out as 18446744073709551616.
    request.Score = score.get_str();
    Send(RequestType::ShareScore, request, &ValtorApiManager::OnScoreShare);
}

void ValtorApiManager::GetLeaderboard() { Send(RequestType::Leaderboard, &ValtorApiManager::OnLeaderboard); }

void ValtorApiManager::GetHardCurrencyLeaderboard() {
    Send(RequestType::HardCurrencyLeaderboard, &ValtorApiManager::OnHardCurrencyLeaderboard);
}

void ValtorApiManager::DepositFromSite(int32_t amount) {
    DepositFromSiteToGame request;
    request.Amount = amount;
    Send(RequestType::DepositFromSiteToGame, request, &ValtorApiManager::OnDepositFromSiteToGame);
}

void ValtorApiManager::Registration(const std::string& email, const std::string& password, const std::string& ip,
                                    std::optional<int32_t> referralCode) {
    Send(RequestType::Register, Register(email, password, ip, referralCode), &ValtorApiManager::OnRegister);
}

void ValtorApiManager::GetApplicationSettings() {
    Send(RequestType::ApplicationSettings, &ValtorApiManager::OnApplicationSettings);
}

void ValtorApiManager::RetrieveProgress() {
    // A copy of the shared pointer is held through the call: a subscriber that saves from within
    // the signal drops the member, but not the reply being delivered.
    if (const auto recent = _recentProgress) {
        core::Log::Debug(kTag, "RetrieveProgress answered from its recent reply");
        // Fired before this method returns, unlike a fetched reply, so a caller must be ready for
        // the answer before it asks.
        _signalBus->Fire(*recent);
        return;
    }
    Send(RequestType::RetrieveProgress, &ValtorApiManager::OnRetrieveProgress);
}

void ValtorApiManager::SaveProgress(const json::Json& document) {
    tindrel::SaveProgress<json::Json> request;
    request.Data = document;
    // The kept reply no longer holds what the backend has.
    _recentProgress.reset();
    // The countdown of the dropped reply ends with it, so it cannot reach a reply kept later.
    _recentProgressTimer.Dispose();
    Send(RequestType::SaveProgress, request, &ValtorApiManager::OnSaveProgress);
}

void ValtorApiManager::LocationLevelUp() {
    Send(RequestType::AdventureMapLevelUp, &ValtorApiManager::OnAdventureMapLevelUp);
}

void ValtorApiManager::GetAdventureMapStats() {
    Send(RequestType::GetAdventureMapStats, &ValtorApiManager::OnGetAdventureMapStats);
}

void ValtorApiManager::GetAvailableMemberships() {
    Send(RequestType::GetAvailableMemberships, &ValtorApiManager::OnGetAvailableMemberships);
}

void ValtorApiManager::GetPreviousTournamentStats() {
    Send(RequestType::GetPreviousTournamentStats, &ValtorApiManager::OnGetPreviousTournamentStats);
}

void ValtorApiManager::RefuseOffer(const std::string& offerKey) {
    tindrel::RefuseOffer request;
    request.Key = offerKey;
    Send(RequestType::RefuseOffer, request, &ValtorApiManager::OnRefuseOffer);
}

void ValtorApiManager::GetOffersAndBonuses() {
    Send(RequestType::GetOffersAndBonuses, &ValtorApiManager::OnGetOffersAndBonuses);
}

// Called by KeepAliveService's timer. If the catalogue asks for a token and none is held, the ping
// is answered as a failure like any other.
void ValtorApiManager::KeepAlive() { Send(RequestType::KeepAlive, &ValtorApiManager::OnKeepAlive); }

void ValtorApiManager::SaveTutorial(const json::Json& document) {
    SaveTutorialProgress<json::Json> request;
    request.Data = document;
    Send(RequestType::SaveTutorialProgress, request, &ValtorApiManager::OnSaveTutorialProgress);
}

void ValtorApiManager::UnlinkDevice(const tindrel::Authorization& authorization) {
    Send(RequestType::UnlinkDevice, authorization, &ValtorApiManager::OnUnlinkDevice);
}

void ValtorApiManager::GetCards() { Send(RequestType::GetCards, &ValtorApiManager::OnGetCards); }

// The answer is either SignalCardLevelUp or SignalCardLevelUpFailed. Neither is given the card's
// id, so a caller has to remember which card it asked for.
void ValtorApiManager::UpgradeCard(int32_t cardId) {
    CardUpgrade request;
    request.CardId = cardId;
    Send(RequestType::UpgradeCard, request, &ValtorApiManager::OnUpgradeCard);
}

void ValtorApiManager::GetUsualLootboxUpdateAt() {
    Send(RequestType::GetUsualLootboxUpdateAt, &ValtorApiManager::OnGetUsualLootboxUpdateAt);
}

void ValtorApiManager::GetLootboxes() { Send(RequestType::GetLootboxesInfo, &ValtorApiManager::OnGetLootboxesInfo); }

void ValtorApiManager::OpenLootbox(int32_t lootboxId) {
    Lootbox request;
    request.LootboxId = lootboxId;
    Send(RequestType::OpenLootbox, request, &ValtorApiManager::OnOpenLootbox);
}

void ValtorApiManager::GetSiteBalance() { Send(RequestType::GetSiteBalance, &ValtorApiManager::OnGetSiteBalance); }

void ValtorApiManager::ApplicationInitialization() {
    Send(RequestType::ApplicationInitialization, &ValtorApiManager::OnApplicationInitialization);
}

void ValtorApiManager::GetJackpotPool() { Send(RequestType::GetJackpotPool, &ValtorApiManager::OnGetJackpotPool); }

void ValtorApiManager::GetJackpotWinners() {
    Send(RequestType::GetJackpotWinnersInfo, &ValtorApiManager::OnGetJackpotWinnersInfo);
}

void ValtorApiManager::GetReferralsList() {
    Send(RequestType::GetReferralsList, &ValtorApiManager::OnGetReferralList);
}

void ValtorApiManager::BuyProduct(EProductType type, const std::string& parameter) {
    // One purchase at a time: the signals name the purchase from this note, and with two in flight
    // a reply could not be matched to its own.
    if (_purchase) {
        core::Log::Warning(kTag, "A purchase is already waiting for the backend; the next one is refused");
        // Fires the failure signals directly. Going through OnBuyProduct would clear the note of
        // the purchase still in flight and report that one as failed. The type and parameter are
        // copied into the answer, since the caller's string may be gone by the time it runs.
        AnswerNextFrame([this, type, parameter]() {
            _signalBus->Fire(SignalBuyProductFailed(ValtorApiErrorCode::DoubleRequest, type, parameter));
            FireApiError(ValtorApiErrorCode::DoubleRequest);
        });
        return;
    }
    // Set before sending, so that a refusal for a missing token finds it too: OnBuyProduct then
    // reports this purchase as failed and clears the note.
    _purchase = Purchase{type, parameter};
    Product request;
    request.ProductType = type;
    request.PuchaseParam = parameter;
    Send(RequestType::BuyProduct, request, &ValtorApiManager::OnBuyProduct);
}

void ValtorApiManager::SetReferralCode(int32_t referrerCode) {
    SetReferrer request;
    request.SiteReferrerId = referrerCode;
    Send(RequestType::SetReferrer, request, &ValtorApiManager::OnSetReferrer);
}

void ValtorApiManager::GetNickNameChangePrice() {
    Send(RequestType::GetNicknameChangePrice, &ValtorApiManager::OnGetNicknameChangePrice);
}

// ---- helpers of the replies ----

void ValtorApiManager::SetMembershipId(int32_t id) {
    // Changes the held object in place when there is one, so code that already holds a pointer to
    // it sees the new id; without one, a new object is made and handed to the holder.
    std::shared_ptr<MembershipId> membership = _membershipIdHolder->GetObject();
    if (!membership) membership = std::make_shared<MembershipId>();
    membership->Id = id;
    _membershipIdHolder->SetObject(membership);
}

// The common failure report for replies that something in the game may be waiting on; purchases
// and card upgrades fire a failure signal of their own before it.
void ValtorApiManager::FireApiError(ValtorApiErrorCode errorCode) { _signalBus->Fire(SignalValtorApiError(errorCode)); }

// ---- IWebCallbacks ----

void ValtorApiManager::OnAuthorization(const AuthorizationReply& reply, ValtorApiErrorCode errorCode) {
    LogCode("OnAuthorization", errorCode);
    // A new login replaces the token, so the reply to an earlier validation says nothing about it.
    // With the mark gone, the next TokenValidation sends a request again.
    if (errorCode.IsSuccess()) Answered(RequestType::TokenValidation);
    // Fired for failures too: the code travels in the signal, and subscribers must read it before
    // using the other values.
    _signalBus->Fire(SignalAuthorize(errorCode, reply.IsNewProfile, reply.UnlinkPrice, reply.ValtorBalance, reply.Email,
                                     reply.Nickname));
    _signalBus->Fire(SignalGetReferralCode(reply.ReferralLink, reply.ReferralCode));
    if (reply.FirstAuthorization) _analyticsWrapper->Event(EventKey::FirstStartAuth);
}

void ValtorApiManager::OnTokenValidation(const TokenValidationReply& reply, ValtorApiErrorCode errorCode) {
    // Cleared before the signals, so a subscriber that asks for another validation gets a new
    // request instead of being folded into the one just answered.
    Answered(RequestType::TokenValidation);
    LogCode("OnTokenValidation", errorCode);
    // Without a token there is nothing to validate, so the device login takes over and no
    // validation signal is fired.
    if (errorCode == ValtorApiErrorCode::NoToken) {
        DeviceAuthorization();
        return;
    }
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalTokenValidationSuccess(reply, errorCode));
        // Checked after the success signal, because a subscriber may have changed the login by
        // then; balances and membership go out only while a token is still held.
        if (_api->IsAuthorized()) {
            _signalBus->Fire(SignalHardBalance(reply.Balance));
            _signalBus->Fire(SignalScienceBalance(reply.Science));
            SetMembershipId(reply.Membership);
        }
        return;
    }
    _signalBus->Fire(SignalTokenValidationError(errorCode));
}

void ValtorApiManager::OnTaskList(const TasksReply& reply, ValtorApiErrorCode errorCode) {
    LogCode("OnTasktList", errorCode);
    // A failed list is only logged, and the completed tasks are then not asked for.
    if (!errorCode.IsSuccess()) return;
    _signalBus->Fire(SignalQuestsReply(reply));
    // Asked after the list is published, so subscribers have the tasks before they hear which of
    // them are completed.
    Send(RequestType::CompletedTasks, &ValtorApiManager::OnCompletedTasks);
}

void ValtorApiManager::OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) {
    LogCode("OnTaskComplete", errorCode);
    if (errorCode.IsSuccess()) {
        // The key comes from the reply, not from the request, so several claims may be out
        // together without being mixed up.
        _signalBus->Fire(SignalQuestReward(reply.Key));
    } else {
        FireApiError(errorCode);
    }
}

void ValtorApiManager::OnCompletedTasks(const CompletedTasksReply& reply, ValtorApiErrorCode errorCode) {
    LogCode("OnCompletedTasks", errorCode);
    _signalBus->Fire(SignalCompletedQuests(reply));
}

void ValtorApiManager::OnExchange(const ExchangeReply& reply, ValtorApiErrorCode) {
    _signalBus->Fire(SignalExchangeStore(reply.Exchanges));
}

void ValtorApiManager::OnExchangeComplete(const ExchangeCompleteReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalExchangeCompleted(reply.Key));
}

void ValtorApiManager::OnSpin(const SpinReply& reply, ValtorApiErrorCode errorCode) {
    // One signal for both outcomes; the code inside tells them apart.
    _signalBus->Fire(SignalSpinRewardWin(reply, errorCode));
}

void ValtorApiManager::OnDeviceAuthorization(const DeviceAuthorizationReply& reply, ValtorApiErrorCode errorCode) {
    LogCode("OnDeviceAuthorization", errorCode);
    // A validation still out checks the token before this one.
    if (errorCode.IsSuccess()) Answered(RequestType::TokenValidation);
    if (!errorCode.IsSuccess()) {
        // Shared with a failed ApplicationInitialization, so subscribers can handle both failures
        // in one place. Nothing below runs, and the membership keeps its former value.
        _signalBus->Fire(SignalApplicationInitializationError(errorCode, reply.Nick));
        return;
    }
    _signalBus->Fire(SignalDeviceTokenAuthorizationSuccess(errorCode));
    _signalBus->Fire(SignalGetReferralCode(reply.ReferralLink, reply.ReferralCode));
    // As in OnTokenValidation, the login is checked again after the signals. No science balance is
    // published here; the validation does that.
    if (_api->IsAuthorized()) {
        _signalBus->Fire(SignalHardBalance(reply.Balance));
        SetMembershipId(reply.Membership);
    }
}

// The claim opened the waiting window, which a failure must close too.
void ValtorApiManager::OnCompleteAchievement(const CompleteAchievementReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        // Reaches AchievementManager, which closes the achievement this key names.
        _signalBus->Fire(SignalAchievementReward(reply.Key));
    } else {
        FireApiError(errorCode);
    }
}

void ValtorApiManager::OnSpinRewards(const SpinStatsReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalSpinRewardsGame(reply));
}

void ValtorApiManager::OnAchievements(const AchievementsReply& reply, ValtorApiErrorCode errorCode) {
    if (!errorCode.IsSuccess()) return;
    _signalBus->Fire(SignalAchievementsListReply(reply));
    // AchievementManager replaces its list with the first reply and begins watching counters with
    // the second, so the second is asked for only now.
    CompletedAchievements();
}

void ValtorApiManager::OnExchangeHardToValtor(const ExchangeHardToValtorReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalHardBalance(reply.Balance));
        // The validation's reply publishes the hard and science balances and the membership
        // afresh; it comes later, so the result signal below goes out first.
        TokenValidation();
    }
    // Fired for both outcomes, so whoever waits for the withdrawal is told of a failure as well.
    _signalBus->Fire(SignalWithdrawalConfirmationResult(errorCode));
}

void ValtorApiManager::OnCompletedAchievements(const CompletedAchievementsReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalCompletedAchievementsListReply(reply));
}

void ValtorApiManager::OnTime(const TimeReply& reply) {
    Answered(RequestType::Time);
    // Passed on even for a failed request, whose time is 0: TimeProvider then keeps its count but
    // still reports the update, which releases the services waiting for it.
    _signalBus->Fire(SignalNetworkTime(reply.Time));
}

void ValtorApiManager::OnKeepAlive(const KeepAliveReply&, ValtorApiErrorCode errorCode) {
    // KeepAliveService needs an answer for good and bad pings alike, since it counts failures in a
    // row.
    _signalBus->Fire(SignalKeepAlive(errorCode.IsSuccess()));
}

void ValtorApiManager::OnClientActualVersion(const ClientActualVersionReply& reply, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalActualVersion(reply.Version, errorCode));
}

void ValtorApiManager::OnNicknameChange(const NicknameChangeReply& reply, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalNicknameChangeResult(reply.IsSiteDebit, errorCode));
}

void ValtorApiManager::OnScoreShare(const ScoreShareReply&, ValtorApiErrorCode) {
    // Nothing in the game is told about the answer to a shared score; it is only logged.
    core::Log::Info(kTag, "OnScoreShare");
}

void ValtorApiManager::OnLeaderboard(const LeaderboardReply& reply, ValtorApiErrorCode errorCode) {
    core::Log::Info(kTag, "OnLeaderboard");
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalLeaderboardList(reply));
}

void ValtorApiManager::OnHardCurrencyLeaderboard(const HardCurrencyLeaderboardReply& reply,
                                                 ValtorApiErrorCode errorCode) {
    core::Log::Info(kTag, "OnHardCurrencyLeaderboard");
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalHardCurrencyLeaderboardList(reply));
}

void ValtorApiManager::OnDepositFromSiteToGame(const DepositFromSiteToGameReply&, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalCompletedDepositFromSiteToGame(errorCode));
}

void ValtorApiManager::OnRegister(const RegisterReply& reply, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalRegistrationResponse(errorCode, reply));
    _signalBus->Fire(SignalGetReferralCode(reply.ReferralLink, reply.ReferralCode));
}

void ValtorApiManager::OnApplicationSettings(const ApplicationSettingsReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalApplicationSettings(reply));
    } else {
        // The failure names the request type, so a subscriber waiting on several requests can tell
        // which one failed. The adventure map stats and the available memberships report their
        // failures in the same way.
        _signalBus->Fire(SignalRequestFailed(RequestType::ApplicationSettings, errorCode));
    }
}

void ValtorApiManager::OnSaveProgress(const SaveProgressReply&, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalServerSaveProgressResult(errorCode));
}

void ValtorApiManager::OnSaveTutorialProgress(const SaveTutorialProgressReply&, ValtorApiErrorCode errorCode) {
    if (!errorCode.IsSuccess()) {
        core::Log::Warning(kTag, "The tutorial progress could not be saved, errorCode: " + errorCode.ToString());
    }
    _signalBus->Fire(SignalServerSaveTutorialResult(errorCode));
}

void ValtorApiManager::OnRetrieveProgress(const RetrieveProgressReply& reply, ValtorApiErrorCode errorCode) {
    Answered(RequestType::RetrieveProgress);
    // Kept for a few frames: the restore check's answer starts the loading,
    // which reads the save again; that ask is answered from this reply instead
    // of by a second request.
    _recentProgress = std::make_shared<SignalRetrieveServerProgress>(errorCode, reply.UserProgress, reply.TutorialProgress);
    // With the reply arriving at frame 100, an ask at frame 110 is served from it and one at frame
    // 140 goes to the backend.
    _recentProgressTimer = _scheduler->TimerFrame(RecentProgressFrames, [this]() { _recentProgress.reset(); });
    // A subscriber may save during the signal, which drops the member; this copy keeps the reply
    // alive until the signal has been delivered.
    const auto signal = _recentProgress;
    _signalBus->Fire(*signal);
}

void ValtorApiManager::OnGetAdventureMapStats(const GetAdventureMapStatsReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalAdventureMapStatsResponse(reply));
    } else {
        _signalBus->Fire(SignalRequestFailed(RequestType::GetAdventureMapStats, errorCode));
    }
}

// The location level-up opened the waiting window, which a failure must close too.
void ValtorApiManager::OnAdventureMapLevelUp(const AdventureMapLevelUpReply& reply, ValtorApiErrorCode errorCode) {
    if (!errorCode.IsSuccess()) {
        FireApiError(errorCode);
        return;
    }
    // The level-up is reported first and its reward second, so whoever handles the chest has
    // already been told of the new level.
    _signalBus->Fire(SignalAdventureMapLevelUp());
    _signalBus->Fire(SignalChestOpened(reply.Reward));
}

void ValtorApiManager::OnGetAvailableMemberships(const AvailableMembershipsReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalAvailableMembership(reply));
    } else {
        _signalBus->Fire(SignalRequestFailed(RequestType::GetAvailableMemberships, errorCode));
    }
}

void ValtorApiManager::OnGetPreviousTournamentStats(const PreviousTournamentStatsReply& reply,
                                                    ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalLastTournamentStats(reply));
}

void ValtorApiManager::OnRefuseOffer(const RefuseOfferReply& reply, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalRefuseOffer(errorCode, reply));
}

void ValtorApiManager::OnGetOffersAndBonuses(const GetOffersAndBonusesReply& reply, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalOffersAndBonuses(errorCode, reply));
}

void ValtorApiManager::OnUnlinkDevice(const UnlinkDeviceReply&, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalUnlinkDeviceResponse(errorCode));
}

void ValtorApiManager::OnGetCards(const GetCardsReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalCardsListReceive(errorCode, reply));
    } else {
        FireApiError(errorCode);
    }
}

// The card service waits for the answer of its level-up, so a failure ends that wait too.
void ValtorApiManager::OnUpgradeCard(const UpgradeCardReply&, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalCardLevelUp());
    } else {
        // The card's own signal goes first, so the card service hears that its wait is over before
        // the general error goes round.
        _signalBus->Fire(SignalCardLevelUpFailed(errorCode));
        FireApiError(errorCode);
    }
}

void ValtorApiManager::OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply& reply,
                                                 ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalStockRefreshTimeReceived(errorCode, reply));
    } else {
        FireApiError(errorCode);
    }
}

void ValtorApiManager::OnGetLootboxesInfo(const GetLootboxesInfoReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalLootboxesListReceived(errorCode, reply));
    } else {
        FireApiError(errorCode);
    }
}

void ValtorApiManager::OnOpenLootbox(const OpenLootboxReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        // Handled like the other lootbox replies: the success signal carries the reply, and a
        // failure becomes the common API error.
        _signalBus->Fire(SignalLootboxOpened(errorCode, reply));
    } else {
        FireApiError(errorCode);
    }
}

// The withdraw button waits on the site balance, so a failure closes its wait too.
void ValtorApiManager::OnGetSiteBalance(const GetSiteBalanceReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalSiteBalance(errorCode, reply));
    } else {
        FireApiError(errorCode);
    }
}

void ValtorApiManager::OnApplicationInitialization(const ApplicationInitializationReply& reply,
                                                   ValtorApiErrorCode errorCode) {
    LogCode("OnApplicationInitialization", errorCode);
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalApplicationInitializationSuccess(reply, errorCode));
    } else {
        _signalBus->Fire(SignalApplicationInitializationError(errorCode, reply.Nick));
    }
}

void ValtorApiManager::OnGetJackpotPool(const GetJackpotPoolReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalJackpotPool(reply.Pool, reply.WinDate));
}

void ValtorApiManager::OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalJackpotWinners(reply));
}

void ValtorApiManager::OnGetReferralList(const GetReferralListReply& reply, ValtorApiErrorCode errorCode) {
    if (errorCode.IsSuccess()) _signalBus->Fire(SignalReferralsList(reply));
}

void ValtorApiManager::OnBuyProduct(const BuyProductReply& reply, ValtorApiErrorCode errorCode) {
    // Without a note there is no type or parameter to report, so the reply goes no further than
    // the log.
    if (!_purchase) {
        core::Log::Warning(kTag, "A purchase reply came with no purchase in flight; dropped");
        return;
    }
    // Taken out and cleared before the signals, so a subscriber may start the next purchase from
    // within them without being refused as a double request.
    Purchase purchase = std::move(*_purchase);
    _purchase.reset();
    if (errorCode.IsSuccess()) {
        _signalBus->Fire(SignalBuyProduct(reply, purchase.Type, purchase.Parameter));
        return;
    }
    // The first signal names the purchase that failed; the second is the common error report.
    _signalBus->Fire(SignalBuyProductFailed(errorCode, purchase.Type, purchase.Parameter));
    FireApiError(errorCode);
}

void ValtorApiManager::OnGetNicknameChangePrice(const GetNicknameChangePriceReply& reply, ValtorApiErrorCode errorCode) {
    // Price and code travel together, so a failed fetch arrives as a signal too and has to be told
    // apart by the code.
    _signalBus->Fire(SignalSetNickNameChangePrice(errorCode, reply.NicknameChangePrice));
}

void ValtorApiManager::OnSetReferrer(const SetReferrerReply& reply, ValtorApiErrorCode errorCode) {
    _signalBus->Fire(SignalSiteReferralResponse(errorCode, reply.SiteReferrerId));
}

}  // namespace tindrel
