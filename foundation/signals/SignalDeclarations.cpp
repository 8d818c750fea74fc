/*
 * Lists every signal type whose header is included here and declares it on a dependency container,
 * split over three functions. The project function takes backend replies, account, purchase and
 * advert signals, the game function takes board, shop, location and tutorial signals, and the
 * window function takes the five window signals. No type stands in more than one list, so a
 * container gets the full set only after all three functions have run on it. The functions share
 * no state: what they do ends up in the container passed in. A new signal needs both its include
 * and a line in one of the lists.
 */
#include "foundation/signals/SignalDeclarations.h"

#include "foundation/signals/SignalAccountIsAlreadyTiedData.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedError.h"
#include "foundation/signals/SignalAchievementClaim.h"
#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalAdClick.h"
#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdVideoComplete.h"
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
#include "foundation/signals/SignalLanguageChanged.h"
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
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalOpenedFromNotification.h"
#include "foundation/signals/SignalProfileDeserialized.h"
#include "foundation/signals/SignalPaymentFailInitialized.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalPurchaseOfferSuccess.h"
#include "foundation/signals/SignalQuestClaim.h"
#include "foundation/signals/SignalReferralIdLink.h"
#include "foundation/signals/SignalSiteReferrerCode.h"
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
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalShopItemsByAds.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/signals/SignalShowRateUs.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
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
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalUnclockAutoMergeSwitcher.h"
#include "foundation/signals/SignalUnitShopOpen.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalUpgradeUnitEvent.h"
#include "foundation/signals/SignalUseSkill.h"
#include "foundation/signals/SignalRequestFailed.h"
#include "foundation/signals/SignalStartFailed.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWaitingWindowClosed.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalWithdrawalClick.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "foundation/signals/SignalsLootboxBought.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

// Declares the project group on the caller's container, which is taken by reference and changed in
// place. The type is given as a template argument and no signal object is passed, so the default
// values in the signal structs play no part here.
void DeclareProjectSignals(di::Container& container) {
    // The version number travels with a ValtorApiErrorCode. Version is zero until it is set, so a
    // listener should weigh the code before it relies on the number.
    container.DeclareSignal<SignalActualVersion>();
    container.DeclareSignal<SignalAllQuestsDone>();
    // One type serves both directions through its bool. A default-made signal holds false, which
    // means focus was lost.
    container.DeclareSignal<SignalAppFocus>();
    container.DeclareSignal<SignalApplicationSettings>();
    // The error code is all this signal holds. A listener that needs the deposited amount or the
    // new balance must get it elsewhere.
    container.DeclareSignal<SignalCompletedDepositFromSiteToGame>();
    // This type is empty, so it cannot tell which debit finished. SignalDebitHardPlace, declared
    // next, is the one that names the place.
    container.DeclareSignal<SignalDebitHardCurrencyDone>();
    // HardPlace can be built from a key only inside its own class, so code outside makes this
    // signal with a shared place or an empty one. An empty place equals none of the shared ones,
    // so a listener comparing places ignores it.
    container.DeclareSignal<SignalDebitHardPlace>();
    container.DeclareSignal<SignalExperienceFxFinish>();
    container.DeclareSignal<SignalOpenWaiting>();
    container.DeclareSignal<SignalOpenedFromNotification>();
    container.DeclareSignal<SignalProfileDeserialized>();
    container.DeclareSignal<SignalScheduleOfflineEarningsNotification>();
    container.DeclareSignal<SignalSendError>();
    container.DeclareSignal<SignalValtorApiError>();
    container.DeclareSignal<SignalRequestFailed>();
    container.DeclareSignal<SignalStartFailed>();
    container.DeclareSignal<SignalSyncTime>();
    container.DeclareSignal<SignalTimeUpdated>();
    container.DeclareSignal<SignalTrackUnit>();
    container.DeclareSignal<SignalWithdrawalConfirmationResult>();
    // SignalsLootboxBought and the SignalLootboxBought declared further down differ by one letter,
    // yet they are two types with two headers. Each needs its own declaration, and a listener must
    // name the right one.
    container.DeclareSignal<SignalsLootboxBought>();
    container.DeclareSignal<SignalsScienceBought>();
    // The same one-letter difference holds here: SignalScienceBought is not the
    // SignalsScienceBought of the line above.
    container.DeclareSignal<SignalScienceBought>();
    // Holds no data, just the fact. The price, site balance and authorization for the same
    // situation travel in SignalAccountIsAlreadyTiedData, which is declared with the game signals.
    container.DeclareSignal<SignalAccountIsAlreadyTiedError>();
    container.DeclareSignal<SignalDeviceIsOccupiedError>();
    // The start-up request answers through two types. The error one carries a code and a nickname,
    // the success one a code and the whole reply, so code that waits for an answer has to listen
    // to both or it may wait forever.
    container.DeclareSignal<SignalApplicationInitializationError>();
    container.DeclareSignal<SignalApplicationInitializationSuccess>();
    // A login, unlike start-up, has a single answer type, so a listener tells success from failure
    // by ErrorCode. The price, balance and new-profile fields are zero or false until set, and
    // those values alone say nothing about the outcome.
    container.DeclareSignal<SignalAuthorize>();
    container.DeclareSignal<SignalDeviceTokenAuthorizationSuccess>();
    container.DeclareSignal<SignalError>();
    container.DeclareSignal<SignalHardBalance>();
    container.DeclareSignal<SignalRegistrationComplete>();
    container.DeclareSignal<SignalRegistrationResponse>();
    container.DeclareSignal<SignalScienceBalance>();
    container.DeclareSignal<SignalTokenValidationError>();
    container.DeclareSignal<SignalTokenValidationSuccess>();
    container.DeclareSignal<SignalUnlinkDeviceResponse>();
    container.DeclareSignal<SignalKeepAlive>();
    // A purchase is matched to its answer by ProductType and Parameter together. ProductType
    // starts as EProductType::Skill, a real product type, so a signal made with the default
    // constructor looks like a skill purchase until both fields are filled. The refusal is a
    // separate type, SignalBuyProductFailed, declared near the end of this function.
    container.DeclareSignal<SignalBuyProduct>();
    container.DeclareSignal<SignalNotEnoughHard>();
    container.DeclareSignal<SignalNotEnoughScience>();
    container.DeclareSignal<SignalSiteBalance>();
    // The signal carries a std::function to run later, so whatever the callback captures by
    // reference must still be alive when the player confirms. A default-made signal holds an empty
    // function, and calling that throws std::bad_function_call.
    container.DeclareSignal<SignalConfirmPurchaseAlert>();
    container.DeclareSignal<SignalNicknameChangeResult>();
    container.DeclareSignal<SignalSetNickName>();
    container.DeclareSignal<SignalSetNickNameChangePrice>();
    // No error code stands beside the reply here, unlike in SignalAuthorize, so a listener has
    // just the reply to go by.
    container.DeclareSignal<SignalAvailableMembership>();
    container.DeclareSignal<SignalRetrieveServerProgress>();
    container.DeclareSignal<SignalServerSaveProgressResult>();
    container.DeclareSignal<SignalServerSaveTutorialResult>();
    container.DeclareSignal<SignalReferralIdReceived>();
    container.DeclareSignal<SignalSiteReferralResponse>();
    // The friend's task and the player's own task have the same shape, one error code each. The
    // type is the sole difference, so firing or hearing the wrong one still compiles.
    container.DeclareSignal<SignalCompletedFriendReferralTask>();
    container.DeclareSignal<SignalCompletedMyOwnReferralTask>();
    container.DeclareSignal<SignalGetReferralCode>();
    container.DeclareSignal<SignalReferralsList>();
    container.DeclareSignal<SignalSetReferrerError>();
    container.DeclareSignal<SignalHardCurrencyLeaderboardList>();
    container.DeclareSignal<SignalLastTournamentStats>();
    container.DeclareSignal<SignalLeaderboardList>();
    // The level-up itself is empty. The chest's reward comes apart from it, as the int32_t in
    // SignalChestOpened, and the location stats come in SignalAdventureMapStatsResponse, so a
    // listener that needs the whole picture must combine them.
    container.DeclareSignal<SignalAdventureMapLevelUp>();
    container.DeclareSignal<SignalAdventureMapStatsResponse>();
    // Carries two shared pointers, so both units stay alive as long as a copy of the signal does.
    // The order matters, since From is merged onto To, and both are null in a default-made signal.
    container.DeclareSignal<SignalAutoMergeTrigger>();
    container.DeclareSignal<SignalChestOpened>();
    // The next three types each hold one achievement key and nothing else. Their type alone tells
    // the steps apart, so a listener must pick the step it means: the reward type, for instance,
    // stands for the backend's acceptance rather than the player's claim.
    container.DeclareSignal<SignalAchievementClaim>();
    container.DeclareSignal<SignalAchievementComplete>();
    container.DeclareSignal<SignalAchievementReward>();
    // The full list and the completed ones arrive as two signals with different reply types.
    // Nothing here fixes which comes first, so a listener that joins them must cope with either
    // order.
    container.DeclareSignal<SignalAchievementsListReply>();
    container.DeclareSignal<SignalCompletedAchievementsListReply>();
    container.DeclareSignal<SignalQuestClaim>();
    // Neither the success nor the failure signal names a card. Whoever asked for the level-up must
    // remember which card it was for, and two requests waiting at once could not be told apart by
    // these signals.
    container.DeclareSignal<SignalCardLevelUp>();
    container.DeclareSignal<SignalCardLevelUpFailed>();
    container.DeclareSignal<SignalCardsListReceive>();
    container.DeclareSignal<SignalRemoveSkill>();
    container.DeclareSignal<SignalUseSkill>();
    container.DeclareSignal<SignalLootboxBought>();
    container.DeclareSignal<SignalLootboxOpened>();
    container.DeclareSignal<SignalLootboxesListReceived>();
    container.DeclareSignal<SignalNoAvailableLootboxesInStock>();
    container.DeclareSignal<SignalStockRefreshTimeReceived>();
    container.DeclareSignal<SignalGetJackpotPool>();
    container.DeclareSignal<SignalGetJackpotValue>();
    container.DeclareSignal<SignalJackpotPool>();
    container.DeclareSignal<SignalJackpotWinners>();
    container.DeclareSignal<SignalShowOffer>();
    container.DeclareSignal<SignalOffersAndBonuses>();
    container.DeclareSignal<SignalRefuseOffer>();
    container.DeclareSignal<SignalFreeSpinsAvailableIn>();
    container.DeclareSignal<SignalSpinRewardWin>();
    container.DeclareSignal<SignalSpinRewardsGame>();
    container.DeclareSignal<SignalGameplayNotification>();
    container.DeclareSignal<SignalOfflineEarningClaimed>();
    container.DeclareSignal<SignalQuestsReply>();
    // An empty list in this signal does not prove that no task was completed today, because a
    // failed request is forwarded the same way.
    container.DeclareSignal<SignalCompletedQuests>();
    container.DeclareSignal<SignalQuestReward>();
    container.DeclareSignal<SignalQuestComplete>();
    // The place is optional, so a listener must test it before reading: a preload leaves it empty.
    // UserState is a std::any, and std::any_cast by value throws std::bad_any_cast unless it names
    // exactly the type that was stored.
    container.DeclareSignal<SignalAdVideo>();
    // Completion has its own type although EAdVideoState also has a Complete value. Here the place
    // is not optional, so a listener can compare it with the shared places without testing for its
    // presence first.
    container.DeclareSignal<SignalAdVideoComplete>();
    // Interstitials have their own state enumeration. Its values match those of the video one from
    // None to Close, but it has no Complete, and this signal carries no UserState.
    container.DeclareSignal<SignalAdInterstitial>();
    // An impression names both the advert type and the place, while the click signal below names
    // just the place. From a click alone, a listener cannot tell a banner from a video.
    container.DeclareSignal<SignalAdImpression>();
    container.DeclareSignal<SignalAdClick>();
    container.DeclareSignal<SignalLanguageChanged>();
    // The other half of SignalBuyProduct, with the same ProductType and Parameter plus the error
    // code. Code that waits for a purchase needs both types, and must compare both fields before
    // it takes a failure as its own.
    container.DeclareSignal<SignalBuyProductFailed>();
    container.DeclareSignal<SignalExchangeCompleted>();
    container.DeclareSignal<SignalExchangeStore>();
    container.DeclareSignal<SignalNetworkTime>();
    container.DeclareSignal<SignalShareInSocialNetwork>();
}

// Declares the game group in the same way. Some signals that concern play, such as
// SignalAutoMergeTrigger and the achievement ones, are in the project list instead, so this call
// alone does not provide them.
void DeclareGameSignals(di::Container& container) {
    container.DeclareSignal<SignalAddExperience>();
    // One bool covers both answers, so a listener has to handle false as well as true. False is
    // also the default.
    container.DeclareSignal<SignalAuthorizedContentAvailability>();
    // Carries the whole GameContentVo by value, so a listener can read which feature opened from
    // the signal itself.
    container.DeclareSignal<SignalContentUnlocked>();
    container.DeclareSignal<SignalFreeUpgradeUnit>();
    container.DeclareSignal<SignalItemProfit>();
    container.DeclareSignal<SignalLevelUp>();
    container.DeclareSignal<SignalNewUnitLevel>();
    container.DeclareSignal<SignalSetMembershipDetailsData>();
    container.DeclareSignal<SignalShopItemsByAds>();
    container.DeclareSignal<SignalShowRateUs>();
    container.DeclareSignal<SignalSpeedBoost>();
    container.DeclareSignal<SignalUnitShopOpen>();
    container.DeclareSignal<SignalWaitingWindowClosed>();
    container.DeclareSignal<SignalWithdrawalClick>();
    // The counterpart with data to the empty SignalAccountIsAlreadyTiedError of the project list.
    // Its constructor takes the unlink price before the site balance; both are int64_t, so swapped
    // arguments would compile.
    container.DeclareSignal<SignalAccountIsAlreadyTiedData>();
    container.DeclareSignal<SignalReferralIdLink>();
    container.DeclareSignal<SignalReferralReward>();
    container.DeclareSignal<SignalLocationClick>();
    container.DeclareSignal<SignalLocationInfoRequest>();
    container.DeclareSignal<SignalLocationSettings>();
    container.DeclareSignal<SignalHangarAdd>();
    container.DeclareSignal<SignalHangarItemAdd>();
    // SignalHangarItemRemove and SignalHangarItemRemoved differ by one letter, and
    // SignalHangarRemoved is a third type. Check the name with care when adding a listener, since
    // each is declared separately.
    container.DeclareSignal<SignalHangarItemRemove>();
    container.DeclareSignal<SignalHangarItemRemoved>();
    container.DeclareSignal<SignalHangarRemoved>();
    // The spelling is that of the header and its include above, and the three have to change
    // together.
    container.DeclareSignal<SignalHangarUprgade>();
    container.DeclareSignal<SignalHangarUse>();
    // Asks for a preview and holds just the chest's level. The reward of an opened chest is
    // SignalChestOpened, in the project list.
    container.DeclareSignal<SignalChestPreviewRequest>();
    container.DeclareSignal<SignalMewBonusDate>();
    container.DeclareSignal<SignalMewBonusReward>();
    container.DeclareSignal<SignalStatusChange>();
    // Empty, so it tells that a purchase happened but not which unit was bought. That suits
    // counting; it follows SignalGetUnit, which is declared next as a type of its own.
    container.DeclareSignal<SignalBuyUnit>();
    container.DeclareSignal<SignalGetUnit>();
    container.DeclareSignal<SignalMergeUnit>();
    container.DeclareSignal<SignalTrackIsFull>();
    container.DeclareSignal<SignalUpgradeUnitEvent>();
    // Activation and selection both hold one card id, zero by default. The type alone tells them
    // apart.
    container.DeclareSignal<SignalCoachActivated>();
    container.DeclareSignal<SignalCoachSelected>();
    // Not the same type as SignalCardLevelUp, which is the backend's confirmation and belongs to
    // the project list.
    container.DeclareSignal<SignalSetCardLevelUp>();
    container.DeclareSignal<SignalFreeLootboxAvailable>();
    container.DeclareSignal<SignalLootboxAmountIncrease>();
    container.DeclareSignal<SignalNotEnoughLootboxes>();
    container.DeclareSignal<SignalOffersInitialized>();
    container.DeclareSignal<SignalPurchaseOfferSuccess>();
    container.DeclareSignal<SignalPaymentInitialized>();
    container.DeclareSignal<SignalPaymentFailInitialized>();
    container.DeclareSignal<SignalGetSpinRewards>();
    // The help pair and the tutorial pair below have similar names but are four separate types, so
    // listening to one of them does not cover its neighbour.
    container.DeclareSignal<SignalHelpFingerDrag>();
    container.DeclareSignal<SignalHelpTutorialSelect>();
    container.DeclareSignal<SignalTutorialDrag>();
    container.DeclareSignal<SignalTutorialSelect>();
    container.DeclareSignal<SignalTutorialStart>();
    // Both fields are strings and the constructor takes the e-mail first, so swapped arguments
    // would compile and fill the form the wrong way round.
    container.DeclareSignal<SignalAutofillEmailAndPassword>();
    container.DeclareSignal<SignalHangarDrag>();
    // Reports the phase of a drag through DragState: Begin is 0, Drag is 1 and End is 2. It is
    // separate from SignalHangarDrag above.
    container.DeclareSignal<SignalHangarDragState>();
    container.DeclareSignal<SignalInAppStoreScroll>();
    container.DeclareSignal<SignalNewFastBuyUnit>();
    container.DeclareSignal<SignalNotificationImage>();
    container.DeclareSignal<SignalRewardClaim>();
    container.DeclareSignal<SignalTrashBinUse>();
    container.DeclareSignal<SignalUnclockAutoMergeSwitcher>();
    container.DeclareSignal<SignalTutorialComplete>();
    container.DeclareSignal<SignalSiteReferrerCode>();
}

// Declares the five window signals apart from the other groups, so a container can be given window
// handling without the game or project lists. Neither of the other functions declares these types,
// so a container that needs them must go through this call.
void DeclareWindowSignals(di::Container& container) {
    container.DeclareSignal<SignalWindowOpen>();
    // Back and close are distinct types, as are active and focus below, so a listener that must
    // react to both has to subscribe to each.
    container.DeclareSignal<SignalWindowBack>();
    container.DeclareSignal<SignalWindowClose>();
    container.DeclareSignal<SignalWindowActive>();
    container.DeclareSignal<SignalWindowFocus>();
}

}  // namespace tindrel
