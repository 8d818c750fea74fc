#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/records/MembershipId.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "webapi/RequestType.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/catalogue/WebCallbackList.h"

namespace tindrel {

struct SignalRetrieveServerProgress;

// The one object through which the game talks to the backend: each request
// operation hands one request of the catalogue to the client, and each reply
// comes back here and goes out as signals.
//
// A request that needs the login token is not sent while none is held: it is
// answered in the next frame on its own callback with NoToken, as a reply of
// the backend would be, so callers that wait for the answer get it and nothing
// throws out of the timer or reply that made the request.
//
// The saved progress, the token validation and the server time answer alike
// whoever asks, and their replies reach every listener as signals: asked again
// while one is out, they are not sent a second time, and the one reply serves
// both askers. The saved progress asked for in the frame its reply came (the
// restore check's answer starts the loading, which reads the save) is answered
// at once from that reply. A login that stores a new token lets the next
// validation go out.
//
// One purchase is in flight at a time, because the backend's purchase reply
// names nothing: the product and parameter text kept here are what the
// purchase signals carry. A purchase asked for while one is in flight is
// answered as failed with DoubleRequest.
class ValtorApiManager final : public IValtorApiManager,
                               public IWebCallbacks,
                               public di::IInitializable,
                               public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IAnalyticsWrapper, IHolder<MembershipId>, ValtorApi, engine::IDeviceInfo,
                            rx::Scheduler>;

    ValtorApiManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                     std::shared_ptr<IHolder<MembershipId>> membershipIdHolder, std::shared_ptr<ValtorApi> api,
                     std::shared_ptr<engine::IDeviceInfo> deviceInfo, std::shared_ptr<rx::Scheduler> scheduler);

    using IValtorApiManager::SaveProgress;
    using IValtorApiManager::SaveTutorial;

    // IValtorApiManager, in slot order.
    bool IsAuthorized() const override;
    void Initialize() override;
    void Authorization(const tindrel::Authorization& authorization) override;
    void DeviceAuthorization() override;
    void TokenValidation() override;
    void TaskList() override;
    void TaskComplete(const SignalQuestComplete& signal) override;
    void ExchangeComplete(const std::string& key) override;
    void ExchangeList() override;
    void Spin(ESpinType type) override;
    void SpinRewards() override;
    void Achievements() override;
    void CompletedAchievements() override;
    void CompleteAchievement(const std::string& key) override;
    void ExchangeHardToValtor(int32_t amount) override;
    void NetworkTime() override;
    void ActualVersion() override;
    void ChangeNickname(const std::string& nick) override;
    void ShareScore(const mpz_class& score) override;
    void GetLeaderboard() override;
    void GetHardCurrencyLeaderboard() override;
    void DepositFromSite(int32_t amount) override;
    void Registration(const std::string& email, const std::string& password, const std::string& ip,
                      std::optional<int32_t> referralCode) override;
    void GetApplicationSettings() override;
    void RetrieveProgress() override;
    void SaveProgress(const json::Json& document) override;
    void LocationLevelUp() override;
    void GetAdventureMapStats() override;
    void GetAvailableMemberships() override;
    void GetPreviousTournamentStats() override;
    void RefuseOffer(const std::string& offerKey) override;
    void GetOffersAndBonuses() override;
    void KeepAlive() override;
    void SaveTutorial(const json::Json& document) override;
    void UnlinkDevice(const tindrel::Authorization& authorization) override;
    void GetCards() override;
    void UpgradeCard(int32_t cardId) override;
    void GetUsualLootboxUpdateAt() override;
    void GetLootboxes() override;
    void OpenLootbox(int32_t lootboxId) override;
    void GetSiteBalance() override;
    void ApplicationInitialization() override;
    void GetJackpotPool() override;
    void GetJackpotWinners() override;
    void GetReferralsList() override;
    void BuyProduct(EProductType type, const std::string& parameter) override;
    void SetReferralCode(int32_t referrerCode) override;
    void GetNickNameChangePrice() override;

    // IWebCallbacks, in slot order.
    TINDREL_WEB_CALLBACK_OVERRIDES

    void Dispose() override;

private:
    template <class Reply>
    using Callback = void (ValtorApiManager::*)(const Reply&, ValtorApiErrorCode);

    struct Purchase {
        EProductType Type;
        std::string Parameter;
    };

    // Sends the request, or, when it needs a token and none is held, answers it
    // in the next frame with NoToken on its callback.
    template <class Reply, class Record>
    void Send(RequestType type, const Record& record, Callback<Reply> callback);
    template <class Reply>
    void Send(RequestType type, Callback<Reply> callback);
    template <class Reply>
    bool Refused(RequestType type, Callback<Reply> callback);
    // Marks a shared request as out; false when one is out already (then nothing is sent).
    bool SendShared(RequestType type);
    // The shared request's reply has come.
    void Answered(RequestType type);
    // Runs the answer in the next frame, with the other answers made this frame.
    void AnswerNextFrame(std::function<void()> answer);
    void RunAnswers();

    void SetMembershipId(int32_t id);
    // The error signal that closes a window waiting on a reply that failed.
    void FireApiError(ValtorApiErrorCode errorCode);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<IHolder<MembershipId>> _membershipIdHolder;
    std::shared_ptr<ValtorApi> _api;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;

    std::optional<Purchase> _purchase;
    std::vector<RequestType> _sharedOut;
    // The saved progress that came this frame, which answers an ask until the next one.
    std::shared_ptr<SignalRetrieveServerProgress> _recentProgress;
    rx::Disposable _recentProgressTimer;
    std::vector<std::function<void()>> _answers;
    rx::Disposable _answersTimer;
};

}  // namespace tindrel
