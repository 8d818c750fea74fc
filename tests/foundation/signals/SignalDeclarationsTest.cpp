/*
 * Checks that each listed signal is declared in the container that should own it, using a project
 * container with two children, game and menu. Cases pairs a signal type with its expected owner,
 * and Check subscribes to that type, fires a sample on the project bus and then on the game bus,
 * and judges the owner from the exceptions and the number of times each handler ran. The first
 * test gathers the faults of all cases into one text. The second destroys the game child and
 * checks what the project bus still accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/signals/SignalAccountIsAlreadyTiedData.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedError.h"
#include "foundation/signals/SignalAchievementClaim.h"
#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalAdventureMapStatsResponse.h"
#include "foundation/signals/SignalAllQuestsDone.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalApplicationInitializationError.h"
#include "foundation/signals/SignalApplicationInitializationSuccess.h"
#include "foundation/signals/SignalApplicationSettings.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "foundation/signals/SignalAutofillEmailAndPassword.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyUnit.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalExchangeCompleted.h"
#include "foundation/signals/SignalExchangeStore.h"
#include "foundation/signals/SignalNetworkTime.h"
#include "foundation/signals/SignalQuestComplete.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalAdClick.h"
#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalLanguageChanged.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalCardLevelUpFailed.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "foundation/signals/SignalChestOpened.h"
#include "foundation/signals/SignalChestPreviewRequest.h"
#include "foundation/signals/SignalCoachActivated.h"
#include "foundation/signals/SignalCoachSelected.h"
#include "foundation/signals/SignalCompletedAchievementsListReply.h"
#include "foundation/signals/SignalCompletedDepositFromSiteToGame.h"
#include "foundation/signals/SignalCompletedFriendReferralTask.h"
#include "foundation/signals/SignalCompletedMyOwnReferralTask.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalDebitHardCurrencyDone.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalDeviceIsOccupiedError.h"
#include "foundation/signals/SignalDeviceTokenAuthorizationSuccess.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalExperienceFxFinish.h"
#include "foundation/signals/SignalFreeLootboxAvailable.h"
#include "foundation/signals/SignalFreeSpinsAvailableIn.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalGetJackpotPool.h"
#include "foundation/signals/SignalGetJackpotValue.h"
#include "foundation/signals/SignalGetReferralCode.h"
#include "foundation/signals/SignalGetSpinRewards.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalHangarAdd.h"
#include "foundation/signals/SignalHangarDrag.h"
#include "foundation/signals/SignalHangarDragState.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalHangarItemRemove.h"
#include "foundation/signals/SignalHangarItemRemoved.h"
#include "foundation/signals/SignalHangarRemoved.h"
#include "foundation/signals/SignalHangarUprgade.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalHelpTutorialSelect.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalJackpotPool.h"
#include "foundation/signals/SignalJackpotWinners.h"
#include "foundation/signals/SignalKeepAlive.h"
#include "foundation/signals/SignalLastTournamentStats.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalLocationClick.h"
#include "foundation/signals/SignalLocationInfoRequest.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalLootboxAmountIncrease.h"
#include "foundation/signals/SignalLootboxBought.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalLootboxesListReceived.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalMewBonusDate.h"
#include "foundation/signals/SignalMewBonusReward.h"
#include "foundation/signals/SignalNewFastBuyUnit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalNicknameChangeResult.h"
#include "foundation/signals/SignalNoAvailableLootboxesInStock.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalNotEnoughLootboxes.h"
#include "foundation/signals/SignalNotEnoughScience.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalOffersAndBonuses.h"
#include "foundation/signals/SignalOffersInitialized.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalOpenMemberShipDetails.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalOpenedFromNotification.h"
#include "foundation/signals/SignalProfileDeserialized.h"
#include "foundation/signals/SignalPurchaseOfferSuccess.h"
#include "foundation/signals/SignalQuestClaim.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalReferralIdLink.h"
#include "foundation/signals/SignalReferralIdReceived.h"
#include "foundation/signals/SignalReferralReward.h"
#include "foundation/signals/SignalReferralsList.h"
#include "foundation/signals/SignalRefuseOffer.h"
#include "foundation/signals/SignalRegistrationComplete.h"
#include "foundation/signals/SignalRegistrationResponse.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalRewardClaim.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "foundation/signals/SignalScienceBought.h"
#include "foundation/signals/SignalSendError.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalServerSaveTutorialResult.h"
#include "foundation/signals/SignalSetCardLevelUp.h"
#include "foundation/signals/SignalSetMembershipDetailsData.h"
#include "foundation/signals/SignalSetNickName.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalSetReferrerError.h"
#include "foundation/signals/SignalShopItemsByAds.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/signals/SignalShowRateUs.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalSiteReferrerCode.h"
#include "foundation/signals/SignalSpeedBoost.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalSpinRewardsGame.h"
#include "foundation/signals/SignalStatusChange.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalTrackIsFull.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "foundation/signals/SignalUnclockAutoMergeSwitcher.h"
#include "foundation/signals/SignalUnitShopOpen.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalUpgradeUnitEvent.h"
#include "foundation/signals/SignalUseSkill.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWaitingWindowClosed.h"
#include "foundation/signals/SignalWithdrawalClick.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "foundation/signals/SignalsLootboxBought.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/di/TypeName.h"

namespace tindrel {
namespace {

// Scene: declared by every scene with windows (the menu and the game scene).
enum class Owner { Project, Game, Scene, Nowhere };

// Carries a signal type and its expected owner purely as types, with no data, so the whole table
// can be a tuple that costs nothing to create. A signal is checked only if it has a row in Cases:
// whoever adds a signal to one of the Declare functions adds a row with its owner too.
template <class TSignal, Owner TOwner>
struct Case {
    using Signal = TSignal;
    // A compile-time constant, so Check can switch on it without needing a Case object.
    static constexpr Owner Where = TOwner;
};

// Every signal of the vocabulary and the container that owns it.
using Cases = std::tuple<
    Case<SignalActualVersion, Owner::Project>, Case<SignalAddExperience, Owner::Game>,
    Case<SignalAllQuestsDone, Owner::Project>, Case<SignalAppFocus, Owner::Project>,
    Case<SignalApplicationSettings, Owner::Project>, Case<SignalAuthorizedContentAvailability, Owner::Game>,
    Case<SignalCompletedDepositFromSiteToGame, Owner::Project>, Case<SignalContentUnlocked, Owner::Game>,
    Case<SignalDebitHardCurrencyDone, Owner::Project>, Case<SignalDebitHardPlace, Owner::Project>,
    Case<SignalExperienceFxFinish, Owner::Project>, Case<SignalFreeUpgradeUnit, Owner::Game>,
    Case<SignalItemProfit, Owner::Game>, Case<SignalLevelUp, Owner::Game>, Case<SignalNewUnitLevel, Owner::Game>,
    Case<SignalOpenMemberShipDetails, Owner::Nowhere>, Case<SignalOpenWaiting, Owner::Project>,
    Case<SignalOpenedFromNotification, Owner::Project>, Case<SignalProfileDeserialized, Owner::Project>,
    Case<SignalScheduleOfflineEarningsNotification, Owner::Project>, Case<SignalSendError, Owner::Project>,
    Case<SignalSetMembershipDetailsData, Owner::Game>, Case<SignalShopItemsByAds, Owner::Game>,
    Case<SignalShowRateUs, Owner::Game>, Case<SignalValtorApiError, Owner::Project>,
    Case<SignalSpeedBoost, Owner::Game>, Case<SignalSyncTime, Owner::Project>, Case<SignalTimeUpdated, Owner::Project>, Case<SignalTrackUnit, Owner::Project>,
    Case<SignalUnitShopOpen, Owner::Game>, Case<SignalWaitingWindowClosed, Owner::Game>,
    Case<SignalWithdrawalClick, Owner::Game>, Case<SignalWithdrawalConfirmationResult, Owner::Project>,
    Case<SignalsLootboxBought, Owner::Project>, Case<SignalsScienceBought, Owner::Project>,
    Case<SignalScienceBought, Owner::Project>, Case<SignalAccountIsAlreadyTiedError, Owner::Project>,
    Case<SignalDeviceIsOccupiedError, Owner::Project>, Case<SignalApplicationInitializationError, Owner::Project>,
    Case<SignalApplicationInitializationSuccess, Owner::Project>, Case<SignalAuthorize, Owner::Project>,
    Case<SignalDeviceTokenAuthorizationSuccess, Owner::Project>, Case<SignalError, Owner::Project>,
    Case<SignalHardBalance, Owner::Project>, Case<SignalRegistrationComplete, Owner::Project>,
    Case<SignalRegistrationResponse, Owner::Project>, Case<SignalScienceBalance, Owner::Project>,
    Case<SignalTokenValidationError, Owner::Project>, Case<SignalTokenValidationSuccess, Owner::Project>,
    Case<SignalAccountIsAlreadyTiedData, Owner::Game>, Case<SignalUnlinkDeviceResponse, Owner::Project>,
    Case<SignalKeepAlive, Owner::Project>, Case<SignalBuyProduct, Owner::Project>,
    Case<SignalNotEnoughHard, Owner::Project>, Case<SignalNotEnoughScience, Owner::Project>,
    Case<SignalSiteBalance, Owner::Project>, Case<SignalConfirmPurchaseAlert, Owner::Project>,
    Case<SignalNicknameChangeResult, Owner::Project>, Case<SignalSetNickName, Owner::Project>,
    Case<SignalSetNickNameChangePrice, Owner::Project>, Case<SignalAvailableMembership, Owner::Project>,
    Case<SignalRetrieveServerProgress, Owner::Project>, Case<SignalServerSaveProgressResult, Owner::Project>,
    Case<SignalServerSaveTutorialResult, Owner::Project>, Case<SignalReferralIdLink, Owner::Game>,
    Case<SignalReferralIdReceived, Owner::Project>, Case<SignalSiteReferralResponse, Owner::Project>,
    Case<SignalCompletedFriendReferralTask, Owner::Project>, Case<SignalCompletedMyOwnReferralTask, Owner::Project>,
    Case<SignalGetReferralCode, Owner::Project>, Case<SignalReferralReward, Owner::Game>,
    Case<SignalReferralsList, Owner::Project>, Case<SignalSetReferrerError, Owner::Project>,
    Case<SignalHardCurrencyLeaderboardList, Owner::Project>, Case<SignalLastTournamentStats, Owner::Project>,
    Case<SignalLeaderboardList, Owner::Project>, Case<SignalAdventureMapLevelUp, Owner::Project>,
    Case<SignalAdventureMapStatsResponse, Owner::Project>, Case<SignalLocationClick, Owner::Game>,
    Case<SignalLocationInfoRequest, Owner::Game>, Case<SignalLocationSettings, Owner::Game>,
    Case<SignalHangarAdd, Owner::Game>, Case<SignalHangarItemAdd, Owner::Game>,
    Case<SignalHangarItemRemove, Owner::Game>, Case<SignalHangarItemRemoved, Owner::Game>,
    Case<SignalHangarRemoved, Owner::Game>, Case<SignalHangarUprgade, Owner::Game>, Case<SignalHangarUse, Owner::Game>,
    Case<SignalAutoMergeTrigger, Owner::Project>, Case<SignalChestOpened, Owner::Project>,
    Case<SignalChestPreviewRequest, Owner::Game>, Case<SignalMewBonusDate, Owner::Game>,
    Case<SignalMewBonusReward, Owner::Game>, Case<SignalStatusChange, Owner::Game>, Case<SignalBuyUnit, Owner::Game>,
    Case<SignalGetUnit, Owner::Game>, Case<SignalMergeUnit, Owner::Game>, Case<SignalTrackIsFull, Owner::Game>,
    Case<SignalUpgradeUnitEvent, Owner::Game>, Case<SignalAchievementClaim, Owner::Project>,
    Case<SignalAchievementComplete, Owner::Project>, Case<SignalAchievementReward, Owner::Project>,
    Case<SignalAchievementsListReply, Owner::Project>, Case<SignalCompletedAchievementsListReply, Owner::Project>,
    Case<SignalQuestClaim, Owner::Project>, Case<SignalCardLevelUp, Owner::Project>,
    Case<SignalCardLevelUpFailed, Owner::Project>,
    Case<SignalCardsListReceive, Owner::Project>, Case<SignalCoachActivated, Owner::Game>,
    Case<SignalCoachSelected, Owner::Game>, Case<SignalSetCardLevelUp, Owner::Game>,
    Case<SignalRemoveSkill, Owner::Project>, Case<SignalUseSkill, Owner::Project>,
    Case<SignalFreeLootboxAvailable, Owner::Game>, Case<SignalLootboxAmountIncrease, Owner::Game>,
    Case<SignalLootboxBought, Owner::Project>, Case<SignalLootboxOpened, Owner::Project>,
    Case<SignalLootboxesListReceived, Owner::Project>, Case<SignalNoAvailableLootboxesInStock, Owner::Project>,
    Case<SignalNotEnoughLootboxes, Owner::Game>, Case<SignalStockRefreshTimeReceived, Owner::Project>,
    Case<SignalGetJackpotPool, Owner::Project>, Case<SignalGetJackpotValue, Owner::Project>,
    Case<SignalJackpotPool, Owner::Project>, Case<SignalJackpotWinners, Owner::Project>,
    Case<SignalOffersInitialized, Owner::Game>, Case<SignalShowOffer, Owner::Project>,
    Case<SignalOffersAndBonuses, Owner::Project>, Case<SignalPurchaseOfferSuccess, Owner::Game>,
    Case<SignalRefuseOffer, Owner::Project>, Case<SignalFreeSpinsAvailableIn, Owner::Project>,
    Case<SignalGetSpinRewards, Owner::Game>, Case<SignalSpinRewardWin, Owner::Project>,
    Case<SignalSpinRewardsGame, Owner::Project>, Case<SignalHelpFingerDrag, Owner::Game>,
    Case<SignalHelpTutorialSelect, Owner::Game>, Case<SignalTutorialDrag, Owner::Game>,
    Case<SignalTutorialSelect, Owner::Game>, Case<SignalAutofillEmailAndPassword, Owner::Game>,
    Case<SignalGameplayNotification, Owner::Project>, Case<SignalHangarDrag, Owner::Game>,
    Case<SignalHangarDragState, Owner::Game>, Case<SignalInAppStoreScroll, Owner::Game>,
    Case<SignalNewFastBuyUnit, Owner::Game>, Case<SignalNotificationImage, Owner::Game>,
    Case<SignalOfflineEarningClaimed, Owner::Project>, Case<SignalQuestsReply, Owner::Project>,
    Case<SignalCompletedQuests, Owner::Project>, Case<SignalQuestReward, Owner::Project>,
    Case<SignalQuestComplete, Owner::Project>, Case<SignalAdVideo, Owner::Project>, Case<SignalRewardClaim, Owner::Game>,
    Case<SignalTrashBinUse, Owner::Game>, Case<SignalUnclockAutoMergeSwitcher, Owner::Game>,
    Case<SignalBuyProductFailed, Owner::Project>, Case<SignalExchangeCompleted, Owner::Project>,
    Case<SignalExchangeStore, Owner::Project>, Case<SignalNetworkTime, Owner::Project>,
    Case<SignalAdVideoComplete, Owner::Project>, Case<SignalAdInterstitial, Owner::Project>,
    Case<SignalAdImpression, Owner::Project>, Case<SignalAdClick, Owner::Project>,
    Case<SignalLanguageChanged, Owner::Project>, Case<SignalTutorialComplete, Owner::Game>,
    Case<SignalTutorialStart, Owner::Game>, Case<SignalSiteReferrerCode, Owner::Game>,
    Case<SignalWindowOpen, Owner::Scene>, Case<SignalWindowBack, Owner::Scene>, Case<SignalWindowClose, Owner::Scene>,
    Case<SignalWindowActive, Owner::Scene>, Case<SignalWindowFocus, Owner::Scene>>;

template <class T>
T Sample() {
    // Because Check fires a Sample of each listed type, a signal in Cases must be constructible
    // with empty braces or have its own specialization of this function. Otherwise the test does
    // not compile. The field values do not matter, as the handlers only count calls.
    return T{};
}

// This signal is built from an offer instead of empty braces. The specialization has to stand
// before Check is first instantiated for the type, or the program is ill-formed.
template <>
SignalSetMembershipDetailsData Sample<SignalSetMembershipDetailsData>() {
    // The offer is filled with null, empty and zero values, since nothing in Check reads it.
    return SignalSetMembershipDetailsData(OfferDataVo(1, nullptr, {}, Sprite(), Sprite(), "", "", 0, ""));
}

// Each test gets a fresh set of containers with all declarations made, so destroying the game
// child in one test cannot affect another.
class SignalDeclarationsTest : public ::testing::Test {
protected:
    // Builds the tree the tests rely on: game and menu are siblings under project, so a signal
    // declared in one of them must stay unknown to the other, while one declared in project is
    // reachable from below.
    SignalDeclarationsTest() : game(project.CreateChild()), menu(project.CreateChild()) {
        // Both children already exist when the project signals are declared. A child therefore has
        // to look to its parent when a signal is used; a list copied at creation would miss all of
        // them and the Project cases would fail on the game bus.
        DeclareProjectSignals(project);
        DeclareGameSignals(game);
        // Window signals are declared once per scene instead of once in project, so each child has
        // its own. The menu gets these alone, which is what lets the Game case use it as the scene
        // that must not know a game signal.
        DeclareWindowSignals(game);
        DeclareWindowSignals(menu);
    }

    // What went wrong for one signal, or empty.
    template <class C>
    std::string Check() {
        using T = typename C::Signal;
        // The counters start at zero for each signal, and the handlers below capture them by
        // reference, so the subscriptions are meant to last no longer than this call.
        int heardOnProject = 0;
        int heardOnGame = 0;
        // Both answers are taken before anything is subscribed or fired. The one for game is also
        // true for a signal declared in project, as the Project case depends on a handler
        // subscribed through the game bus.
        const bool onProject = project.Bus().IsDeclared<T>();
        const bool onGame = game.Bus().IsDeclared<T>();
        // Declared outside the if so that the subscription is still held when the signals are
        // fired below. Inside the if it would go out of scope before the first Fire.
        rx::Disposable projectSubscription;
        // Subscribing only where the signal is declared lets the check go on for an undeclared
        // one: its counter stays at 0 and the fault is reported by name instead of ending the run
        // with an exception.
        if (onProject) projectSubscription = project.Bus().Subscribe<T>([&] { ++heardOnProject; });
        rx::Disposable gameSubscription;
        if (onGame) gameSubscription = game.Bus().Subscribe<T>([&] { ++heardOnGame; });

        // Firing an undeclared signal throws, and here that is a normal outcome: for the Game,
        // Scene and Nowhere owners it is the expected one. It is kept as a flag and judged later
        // against the owner.
        bool projectFireFailed = false;
        try {
            // The project bus goes first and the game bus second, and the counts are read only
            // after both. They are therefore totals over two attempts.
            project.Bus().Fire(Sample<T>());
        } catch (const core::InvalidOperationException&) {
            // Only this exception type counts as undeclared. Another type would leave Check and
            // fail the test, instead of passing for a missing declaration.
            projectFireFailed = true;
        }
        bool gameFireFailed = false;
        try {
            // A signal owned by project must succeed here too, by passing up to the parent. For
            // example, SignalAppFocus fired on game has to reach the handler on project, whereas
            // SignalMergeUnit stays within game.
            game.Bus().Fire(Sample<T>());
        } catch (const core::InvalidOperationException&) {
            gameFireFailed = true;
        }

        // One branch applies per signal type, and the first broken condition gives the text. Each
        // branch tests what the flags and counters should be for that owner, not merely whether
        // the signal can be fired somewhere.
        switch (C::Where) {
            case Owner::Project:
                // Heard on the project bus from both, so the game scene did not declare its own copy.
                if (projectFireFailed || gameFireFailed || heardOnProject != 2 || heardOnGame != 2)
                    return "should be declared once, in the project container";
                break;
            case Owner::Game:
                // Asks in two ways, through Fire and through IsDeclared, and both have to say that
                // project does not know the signal. A declaration made too high in the tree would
                // make it outlive the game scene.
                if (!projectFireFailed || onProject) return "fires in the project container";
                // Exactly one, because the project attempt threw before reaching a handler and the
                // game attempt reached the one subscribed on game. A count of 2 would mean that
                // the first attempt was heard as well.
                if (gameFireFailed || heardOnGame != 1) return "should be declared in the game scene";
                // With project already ruled out above, a yes from menu could only come from a
                // declaration of its own, such as a game signal placed among the window signals.
                if (menu.Bus().IsDeclared<T>()) return "should not be declared in the menu scene";
                break;
            case Owner::Scene:
                if (!projectFireFailed || onProject) return "fires in the project container";
                // The menu is only asked whether it knows the signal. As project was ruled out
                // just before, a yes cannot be inherited, so it proves that menu has a declaration
                // separate from the one in game.
                if (gameFireFailed || heardOnGame != 1 || !menu.Bus().IsDeclared<T>())
                    return "should be declared in each scene with windows";
                break;
            case Owner::Nowhere:
                // Holds for SignalOpenMemberShipDetails, the one row with this owner: both
                // attempts have to throw. Declaring it in either container makes this fail, and
                // its row then needs a new owner.
                if (!projectFireFailed || !gameFireFailed) return "should be declared nowhere";
                break;
        }
        // Reached when the branch found nothing wrong. The caller takes empty text as a pass.
        return "";
    }

    // Has to stay above game and menu. Members are initialized in the order they are declared, and
    // both references are initialized by calling CreateChild on project, which must exist by then.
    di::Container project;
    // Only a reference to a child that project created, so the fixture does not destroy it itself.
    // After project.DestroyChild(game) it must not be used.
    di::Container& game;
    di::Container& menu;
};

TEST_F(SignalDeclarationsTest, EachSignalIsDeclaredInExactlyTheContainerThatOwnsIt) {
    // Collects the faults of all signals and compares once at the end, so a single run lists each
    // misplaced signal instead of stopping at the first.
    std::string faults;
    // The unnamed parameter exists to deduce C from a Case object; its value is never read.
    // Capturing by reference also captures this, which the call to Check needs.
    auto check = [&]<class C>(C) {
        const std::string fault = Check<C>();
        // Adds one line per fault, with the type name in front, since the text from Check does not
        // say which signal it is about.
        if (!fault.empty()) faults += di::TypeName(typeid(typename C::Signal)) + ": " + fault + "\n";
    };
    // Unpacks the tuple and calls check once per row. The comma fold runs them from left to right,
    // so faults are listed in table order. Each call subscribes to its own type, so it does not
    // count the signals of other rows.
    std::apply([&](auto... cases) { (check(cases), ...); }, Cases{});
    EXPECT_EQ(faults, "");
}

TEST_F(SignalDeclarationsTest, GameSignalsEndWithTheGameScene) {
    int heard = 0;
    // Subscribed before the child is destroyed, so the count at the end shows that a subscription
    // on project survives the end of a scene.
    rx::Disposable onProject = project.Bus().Subscribe<SignalAppFocus>([&] { ++heard; });
    // Ends one child while project lives on, as on leaving the game scene. Nothing below touches
    // game again.
    project.DestroyChild(game);

    // The parent must not take over the signals of a destroyed child: SignalMergeUnit, owned by
    // game, still throws on project.
    EXPECT_THROW(project.Bus().Fire(SignalMergeUnit()), core::InvalidOperationException);
    // The project's own signal still works and is heard exactly once, so heard goes from 0 to 1.
    project.Bus().Fire(SignalAppFocus(true));
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace tindrel
