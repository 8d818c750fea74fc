#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tindrel {

// The backend's result code as the client hands it on. Any integer is a valid
// code (the backend adds codes over time); the named ones are those the game
// tests. -1 is the client's own: no readable reply. Compared by value only.
class ValtorApiErrorCode {
public:
    constexpr ValtorApiErrorCode() = default;
    constexpr explicit ValtorApiErrorCode(std::int32_t code) : _code(code) {}

    constexpr std::int32_t ErrorCode() const { return _code; }
    constexpr bool IsSuccess() const { return _code == 0; }

    // The code in decimal, so that log lines show a number.
    std::string ToString() const;
    // The code's name, or empty for a number without one.
    std::string_view Name() const;

    constexpr bool operator==(const ValtorApiErrorCode&) const = default;

    // The named codes. Their numbers and names stand once, in the table of the
    // source file; each constant takes its number from there by its name.
    static const ValtorApiErrorCode UnknownError;
    static const ValtorApiErrorCode Success;
    static const ValtorApiErrorCode InvalidEmailOrPassword;
    static const ValtorApiErrorCode NoEmailOrPassword;
    static const ValtorApiErrorCode NoUserId;
    static const ValtorApiErrorCode UserInBlackList;
    static const ValtorApiErrorCode InvalidSecureKey;
    static const ValtorApiErrorCode NoUser;
    static const ValtorApiErrorCode NoJson;
    static const ValtorApiErrorCode JsonInvalid;
    static const ValtorApiErrorCode InvalidEventId;
    static const ValtorApiErrorCode DoubleRequest;
    static const ValtorApiErrorCode AmountLessThanOne;
    static const ValtorApiErrorCode TaskNotFind;
    static const ValtorApiErrorCode TaskCompleted;
    static const ValtorApiErrorCode InvalidToken;
    static const ValtorApiErrorCode AppNotExist;
    static const ValtorApiErrorCode TaskListEmpty;
    static const ValtorApiErrorCode SecureKeyIsEmpty;
    static const ValtorApiErrorCode NoDeviceId;
    static const ValtorApiErrorCode RewardsIsNull;
    static const ValtorApiErrorCode NoSpinType;
    static const ValtorApiErrorCode InvalidSpinType;
    static const ValtorApiErrorCode NoAdsSpinAvailable;
    static const ValtorApiErrorCode CantDeditCurrency;
    static const ValtorApiErrorCode NoProductId;
    static const ValtorApiErrorCode NoToken;
    static const ValtorApiErrorCode InvalidAppId;
    static const ValtorApiErrorCode HardCurrencyLessOne;
    static const ValtorApiErrorCode NoHardCurrency;
    static const ValtorApiErrorCode NoHandlerInApp;
    static const ValtorApiErrorCode NoAchievements;
    static const ValtorApiErrorCode NoCompletedTask;
    static const ValtorApiErrorCode AchievementCompleted;
    static const ValtorApiErrorCode NoSuchAchievement;
    static const ValtorApiErrorCode NoSuchTask;
    static const ValtorApiErrorCode InvalidAmountFormat;
    static const ValtorApiErrorCode TaskIsOutOfDate;
    static const ValtorApiErrorCode AccountIsAlreadyTied;
    static const ValtorApiErrorCode NoWebId;
    static const ValtorApiErrorCode WebIdAlreadyDefaultOrNotExists;
    static const ValtorApiErrorCode DeviceIsOccupied;
    static const ValtorApiErrorCode NoNick;
    static const ValtorApiErrorCode NickAlreadyExists;
    static const ValtorApiErrorCode InvalidNick;
    static const ValtorApiErrorCode NickTooShort;
    static const ValtorApiErrorCode NickNameChangeCooldownIsNotExpired;
    static const ValtorApiErrorCode NickTooLong;
    static const ValtorApiErrorCode NoScore;
    static const ValtorApiErrorCode ScoreParseError;
    static const ValtorApiErrorCode ScoreCannotBeLessThanZero;
    static const ValtorApiErrorCode HardCurrencyRecordIsUnsuccesseful;
    static const ValtorApiErrorCode MembershipNotExist;
    static const ValtorApiErrorCode UserMembershipIsHigher;
    static const ValtorApiErrorCode InvalidPurchaseType;
    static const ValtorApiErrorCode NoPaymentState;
    static const ValtorApiErrorCode InvalidMembershipTypeForPurchase;
    static const ValtorApiErrorCode MembershipSubscriptionPurchaseRecordDoesNotExist;
    static const ValtorApiErrorCode OrderIdParseError;
    static const ValtorApiErrorCode InvalidPaymentStateForSubscriptionRenewal;
    static const ValtorApiErrorCode SubscriptionRenewalNumberIsSame;
    static const ValtorApiErrorCode MembershipSubscriptionPurchaseIsNotAvailable;
    static const ValtorApiErrorCode NoReferrerCode;
    static const ValtorApiErrorCode ReferrerCodeParseError;
    static const ValtorApiErrorCode ReferrerSetUnsuccessful;
    static const ValtorApiErrorCode SubscriptionPaymentStatusPending;
    static const ValtorApiErrorCode SubscriptionIsStillInTrialPeriod;
    static const ValtorApiErrorCode InvitedUserDoesNotExist;
    static const ValtorApiErrorCode UserWhoInvitesDoesNotExists;
    static const ValtorApiErrorCode UserWhoInvitesAndInvitedUserAreSame;
    static const ValtorApiErrorCode InvitedUserWasInvitedBefore;
    static const ValtorApiErrorCode CrossreferralNotAllowed;
    static const ValtorApiErrorCode UserHasNotCompletedRequiredAmountOfAchievements;
    static const ValtorApiErrorCode ReferralTaskRewardAlreadyTaken;
    static const ValtorApiErrorCode NotEnoughTokenOnBalance;
    static const ValtorApiErrorCode NotAllowed;
    static const ValtorApiErrorCode InvitedUserAlreadyHaveCompletedAchievements;
    static const ValtorApiErrorCode NoDepositAmount;
    static const ValtorApiErrorCode InvalidValidation;
    static const ValtorApiErrorCode NoIp;
    static const ValtorApiErrorCode EmailAlreadyInUse;
    static const ValtorApiErrorCode EmailNotVerified;
    static const ValtorApiErrorCode MissingParameter;
    static const ValtorApiErrorCode NoSaveData;
    static const ValtorApiErrorCode SaveDataNotFound;
    static const ValtorApiErrorCode ScoreCannotBeMoreThanLimit;
    static const ValtorApiErrorCode NoLevel;
    static const ValtorApiErrorCode MapLevelTooLow;
    static const ValtorApiErrorCode ChestLevelIsUnavailable;
    static const ValtorApiErrorCode WebIdNotFound;
    static const ValtorApiErrorCode CantFindHardCurrencyTransactionType;
    static const ValtorApiErrorCode CantParseDateTimeFormat;
    static const ValtorApiErrorCode EndDateIsLessThanStartDate;
    static const ValtorApiErrorCode InvalidBalance;
    static const ValtorApiErrorCode InvalidPurchase;
    static const ValtorApiErrorCode CouldNotCreditHardCurrency;
    static const ValtorApiErrorCode PurchaseRecordUnsuccessful;
    static const ValtorApiErrorCode PurchaseRewardUnsuccessful;
    static const ValtorApiErrorCode OfferKeyNotExists;
    static const ValtorApiErrorCode UnavailableOfferRecordUnsuccssefull;
    static const ValtorApiErrorCode NoOfferKey;
    static const ValtorApiErrorCode NoServiceNeeded;
    static const ValtorApiErrorCode NotEnoughMoneyOnBalance;
    static const ValtorApiErrorCode NoDeviceAttached;
    static const ValtorApiErrorCode UnlinkingTheDeviceMoreThanOnceAWeek;
    static const ValtorApiErrorCode ServerTemporarilyUnavailable;
    static const ValtorApiErrorCode UndergoingServerUpdate;
    static const ValtorApiErrorCode UndergoingServerMaintenance;
    static const ValtorApiErrorCode OfferIsUnavailable;
    static const ValtorApiErrorCode NoConfigKey;
    static const ValtorApiErrorCode NoConfigJson;
    static const ValtorApiErrorCode ConfigWasNotFound;
    static const ValtorApiErrorCode AuthenticationAndProfileWebIdNotEqual;
    static const ValtorApiErrorCode AlreadyAuthorized;
    static const ValtorApiErrorCode AccountWithWebidHasProgress;
    static const ValtorApiErrorCode ToWebIdNotExists;
    static const ValtorApiErrorCode ThisDeviceIdNotExists;
    static const ValtorApiErrorCode ToWebIdLinked;
    static const ValtorApiErrorCode ThisDeviceIdIsOccupied;
    static const ValtorApiErrorCode ReferrerIdParseError;
    static const ValtorApiErrorCode UsersCardNotFound;
    static const ValtorApiErrorCode NotEnoughScience;
    static const ValtorApiErrorCode NotEnoughCardExperience;
    static const ValtorApiErrorCode NoCardId;
    static const ValtorApiErrorCode CardUpgradeInfoNotFound;
    static const ValtorApiErrorCode CardInfoNotFound;
    static const ValtorApiErrorCode CardAlreadyAtMaxLevel;
    static const ValtorApiErrorCode RequiredScienceNotFound;
    static const ValtorApiErrorCode CardMaxLevelNotFound;
    static const ValtorApiErrorCode UsersLootboxNotFound;
    static const ValtorApiErrorCode UsersLootboxAmountIsNotEnough;
    static const ValtorApiErrorCode NoLootboxId;
    static const ValtorApiErrorCode LootboxIdParseError;
    static const ValtorApiErrorCode UnknownLootboxRewardType;
    static const ValtorApiErrorCode InvalidLootboxId;
    static const ValtorApiErrorCode LootboxIsOnCooldown;
    static const ValtorApiErrorCode UnsuccessfulLootboxDataUpdate;
    static const ValtorApiErrorCode CantCreateTransaction;
    static const ValtorApiErrorCode CantUpdateTransaction;
    static const ValtorApiErrorCode ExchangeWebRequestError;
    static const ValtorApiErrorCode WebDataNotFound;
    static const ValtorApiErrorCode NoMembership;
    static const ValtorApiErrorCode InvalidMembership;
    static const ValtorApiErrorCode NoMultiplier;
    static const ValtorApiErrorCode InvalidMultiplier;

private:
    std::int32_t _code = -1;
};

}  // namespace tindrel

template <>
struct std::hash<tindrel::ValtorApiErrorCode> {
    std::size_t operator()(const tindrel::ValtorApiErrorCode& code) const noexcept {
        return std::hash<std::int32_t>{}(code.ErrorCode());
    }
};
