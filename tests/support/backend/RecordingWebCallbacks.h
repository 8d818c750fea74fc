/*
 * Appends one Call to Calls for each callback it overrides, so a test can let a client run and
 * then check which callbacks fired, in what order, with which code and reply. The overrides share
 * one shape: a name, a code, whether a code was given, and the reply copied into a std::any. That
 * type erasure lets replies of unrelated types sit in one vector, and Last casts the newest one
 * back to its own type. Calls is the only state; nothing here clears it, so a test that checks
 * several steps either clears it between them or counts from the earlier size.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "webapi/catalogue/ITestWebCallbacks.h"

namespace tindrel::testing {

// A callback set that records every call: which operation, with which code and
// a copy of the reply. A test may extend it to look at the client during a call.
class RecordingWebCallbacks : public ITestWebCallbacks {
public:
    // An aggregate filled by position in the overrides below, so the order of the four fields
    // matters: moving or inserting one means changing the braces in every override.
    struct Call {
        // The override's own name as a literal, such as "OnSpin". Nothing ties the text to the
        // method, so a rename has to change both, along with the tests that compare it.
        std::string Callback;
        // Carries information only while HasCode is true; otherwise it is a value-initialised
        // filler.
        ValtorApiErrorCode Code;
        // Separates a callback that has no error code parameter from one that was given a code
        // equal to the default. Only OnTime and OnFailNext store false.
        bool HasCode = true;
        // Owns a copy made during the callback, so it stays readable after the caller's reply is
        // gone. The stored type is exactly the override's parameter type, and std::any_cast
        // matches exact types only: asking Last for another one throws std::bad_any_cast.
        std::any Reply;
    };

    // Oldest call first. Last uses back() without a check, so at least one call must have been
    // recorded before it. The reference it returns points into this vector and can dangle once a
    // further callback makes the vector grow; copy the reply if it is needed after that.
    std::vector<Call> Calls;

    // The reply of the last call, as its record type.
    template <class Reply>
    const Reply& Last() const { return std::any_cast<const Reply&>(Calls.back().Reply); }

    // The pattern for the callbacks that carry a code: the braces build a Call whose std::any
    // copies reply, and push_back moves that Call to the end. A new callback follows the same form
    // with its own name. After this one, Calls.back().Callback is "OnAuthorization" and
    // Last<AuthorizationReply>() returns the reply.
    void OnAuthorization(const AuthorizationReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnAuthorization", errorCode, true, reply});
    }
    void OnTokenValidation(const TokenValidationReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnTokenValidation", errorCode, true, reply});
    }
    // The reply type does not follow the callback's name here: read it with Last<TasksReply>().
    void OnTaskList(const TasksReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnTaskList", errorCode, true, reply});
    }
    void OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnTaskComplete", errorCode, true, reply});
    }
    void OnCompletedTasks(const CompletedTasksReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnCompletedTasks", errorCode, true, reply});
    }
    void OnExchange(const ExchangeReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnExchange", errorCode, true, reply});
    }
    void OnExchangeComplete(const ExchangeCompleteReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnExchangeComplete", errorCode, true, reply});
    }
    void OnSpin(const SpinReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnSpin", errorCode, true, reply});
    }
    void OnDeviceAuthorization(const DeviceAuthorizationReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnDeviceAuthorization", errorCode, true, reply});
    }
    void OnCompleteAchievement(const CompleteAchievementReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnCompleteAchievement", errorCode, true, reply});
    }
    // Recorded as "OnSpinRewards" but holding a SpinStatsReply, so the name to compare and the
    // type to cast to differ.
    void OnSpinRewards(const SpinStatsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnSpinRewards", errorCode, true, reply});
    }
    void OnAchievements(const AchievementsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnAchievements", errorCode, true, reply});
    }
    void OnExchangeHardToValtor(const ExchangeHardToValtorReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnExchangeHardToValtor", errorCode, true, reply});
    }
    void OnCompletedAchievements(const CompletedAchievementsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnCompletedAchievements", errorCode, true, reply});
    }
    // This callback has no code parameter, so the Call gets a default code and HasCode false. The
    // reply is stored as usual and Last<TimeReply>() works.
    void OnTime(const TimeReply& reply) override { Calls.push_back({"OnTime", ValtorApiErrorCode(), false, reply}); }
    void OnKeepAlive(const KeepAliveReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnKeepAlive", errorCode, true, reply});
    }
    void OnClientActualVersion(const ClientActualVersionReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnClientActualVersion", errorCode, true, reply});
    }
    void OnNicknameChange(const NicknameChangeReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnNicknameChange", errorCode, true, reply});
    }
    void OnScoreShare(const ScoreShareReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnScoreShare", errorCode, true, reply});
    }
    void OnLeaderboard(const LeaderboardReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnLeaderboard", errorCode, true, reply});
    }
    void OnHardCurrencyLeaderboard(const HardCurrencyLeaderboardReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnHardCurrencyLeaderboard", errorCode, true, reply});
    }
    void OnDepositFromSiteToGame(const DepositFromSiteToGameReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnDepositFromSiteToGame", errorCode, true, reply});
    }
    void OnRegister(const RegisterReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnRegister", errorCode, true, reply});
    }
    void OnApplicationSettings(const ApplicationSettingsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnApplicationSettings", errorCode, true, reply});
    }
    void OnSaveProgress(const SaveProgressReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnSaveProgress", errorCode, true, reply});
    }
    void OnSaveTutorialProgress(const SaveTutorialProgressReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnSaveTutorialProgress", errorCode, true, reply});
    }
    void OnRetrieveProgress(const RetrieveProgressReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnRetrieveProgress", errorCode, true, reply});
    }
    void OnGetAdventureMapStats(const GetAdventureMapStatsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetAdventureMapStats", errorCode, true, reply});
    }
    void OnAdventureMapLevelUp(const AdventureMapLevelUpReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnAdventureMapLevelUp", errorCode, true, reply});
    }
    // The callback's name has "Get" and the reply type does not: Last<AvailableMembershipsReply>()
    // reads it.
    void OnGetAvailableMemberships(const AvailableMembershipsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetAvailableMemberships", errorCode, true, reply});
    }
    void OnGetPreviousTournamentStats(const PreviousTournamentStatsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetPreviousTournamentStats", errorCode, true, reply});
    }
    void OnRefuseOffer(const RefuseOfferReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnRefuseOffer", errorCode, true, reply});
    }
    void OnGetOffersAndBonuses(const GetOffersAndBonusesReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetOffersAndBonuses", errorCode, true, reply});
    }
    void OnUnlinkDevice(const UnlinkDeviceReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnUnlinkDevice", errorCode, true, reply});
    }
    void OnGetCards(const GetCardsReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetCards", errorCode, true, reply});
    }
    void OnUpgradeCard(const UpgradeCardReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnUpgradeCard", errorCode, true, reply});
    }
    void OnGetUsualLootboxUpdateAt(const GetUsualLootboxUpdateAtReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetUsualLootboxUpdateAt", errorCode, true, reply});
    }
    void OnGetLootboxesInfo(const GetLootboxesInfoReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetLootboxesInfo", errorCode, true, reply});
    }
    void OnOpenLootbox(const OpenLootboxReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnOpenLootbox", errorCode, true, reply});
    }
    void OnGetSiteBalance(const GetSiteBalanceReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetSiteBalance", errorCode, true, reply});
    }
    void OnApplicationInitialization(const ApplicationInitializationReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnApplicationInitialization", errorCode, true, reply});
    }
    void OnGetJackpotPool(const GetJackpotPoolReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetJackpotPool", errorCode, true, reply});
    }
    void OnGetJackpotWinnersInfo(const GetJackpotWinnersInfoReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetJackpotWinnersInfo", errorCode, true, reply});
    }
    void OnGetReferralList(const GetReferralListReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetReferralList", errorCode, true, reply});
    }
    void OnBuyProduct(const BuyProductReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnBuyProduct", errorCode, true, reply});
    }
    void OnGetNicknameChangePrice(const GetNicknameChangePriceReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnGetNicknameChangePrice", errorCode, true, reply});
    }
    void OnSetReferrer(const SetReferrerReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnSetReferrer", errorCode, true, reply});
    }
    // Stored like the other replies, under its own record type. When this is the newest call, Last
    // has to be asked for FailedReply, even if the test was waiting for the reply of some other
    // operation.
    void OnFailed(const FailedReply& reply, ValtorApiErrorCode errorCode) override {
        Calls.push_back({"OnFailed", errorCode, true, reply});
    }
    // There is neither a code nor a reply, so Reply is an empty std::any. Last throws
    // std::bad_any_cast for any type while this is the newest call; check Callback instead.
    void OnFailNext() override { Calls.push_back({"OnFailNext", ValtorApiErrorCode(), false, {}}); }
};

}  // namespace tindrel::testing
