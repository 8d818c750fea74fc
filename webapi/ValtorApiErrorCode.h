/*
 * Wraps the backend's numeric result in a small value type and gives the known numbers names. A
 * single macro list drives everything: it is expanded below into constant declarations, and in the
 * .cpp file into their definitions and the table for Name(). A new code therefore needs just one
 * new row, placed in ascending order, since the table is searched by halves. Numbers without a
 * row, such as 25 to 27, 92 and 101 to 103, can still be held and compared; they merely have no
 * name.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Every named code once, in ascending order: X(Name, Number). The constants and
// the table of names are both expanded from this list.
#define TINDREL_VALTOR_API_ERROR_CODES(X) \
    X(UnknownError, -1) \
    X(Success, 0) \
    X(InvalidEmailOrPassword, 1) \
    X(NoEmailOrPassword, 2) \
    X(NoUserId, 3) \
    X(UserInBlackList, 4) \
    X(InvalidSecureKey, 5) \
    X(NoUser, 6) \
    X(NoJson, 7) \
    X(JsonInvalid, 8) \
    X(InvalidEventId, 9) \
    X(DoubleRequest, 10) \
    X(AmountLessThanOne, 11) \
    X(TaskNotFind, 12) \
    X(TaskCompleted, 13) \
    X(InvalidToken, 14) \
    X(AppNotExist, 15) \
    X(TaskListEmpty, 16) \
    X(SecureKeyIsEmpty, 17) \
    X(NoDeviceId, 18) \
    X(RewardsIsNull, 19) \
    X(NoSpinType, 20) \
    X(InvalidSpinType, 21) \
    X(NoAdsSpinAvailable, 22) \
    X(CantDeditCurrency, 23) \
    X(NoProductId, 24) \
    X(NoToken, 28) \
    X(InvalidAppId, 29) \
    X(HardCurrencyLessOne, 30) \
    X(NoHardCurrency, 31) \
    X(NoHandlerInApp, 32) \
    X(NoAchievements, 33) \
    X(NoCompletedTask, 34) \
    X(AchievementCompleted, 35) \
    X(NoSuchAchievement, 36) \
    X(NoSuchTask, 37) \
    X(InvalidAmountFormat, 38) \
    X(TaskIsOutOfDate, 39) \
    X(AccountIsAlreadyTied, 40) \
    X(NoWebId, 41) \
    X(WebIdAlreadyDefaultOrNotExists, 42) \
    X(DeviceIsOccupied, 43) \
    X(NoNick, 44) \
    X(NickAlreadyExists, 45) \
    X(InvalidNick, 46) \
    X(NickTooShort, 47) \
    X(NickNameChangeCooldownIsNotExpired, 48) \
    X(NickTooLong, 49) \
    X(NoScore, 50) \
    X(ScoreParseError, 51) \
    X(ScoreCannotBeLessThanZero, 52) \
    X(HardCurrencyRecordIsUnsuccesseful, 53) \
    X(MembershipNotExist, 54) \
    X(UserMembershipIsHigher, 55) \
    X(InvalidPurchaseType, 56) \
    X(NoPaymentState, 57) \
    X(InvalidMembershipTypeForPurchase, 58) \
    X(MembershipSubscriptionPurchaseRecordDoesNotExist, 59) \
    X(OrderIdParseError, 60) \
    X(InvalidPaymentStateForSubscriptionRenewal, 61) \
    X(SubscriptionRenewalNumberIsSame, 62) \
    X(MembershipSubscriptionPurchaseIsNotAvailable, 63) \
    X(NoReferrerCode, 64) \
    X(ReferrerCodeParseError, 65) \
    X(ReferrerSetUnsuccessful, 66) \
    X(SubscriptionPaymentStatusPending, 67) \
    X(SubscriptionIsStillInTrialPeriod, 68) \
    X(InvitedUserDoesNotExist, 69) \
    X(UserWhoInvitesDoesNotExists, 70) \
    X(UserWhoInvitesAndInvitedUserAreSame, 71) \
    X(InvitedUserWasInvitedBefore, 72) \
    X(CrossreferralNotAllowed, 73) \
    X(UserHasNotCompletedRequiredAmountOfAchievements, 74) \
    X(ReferralTaskRewardAlreadyTaken, 75) \
    X(NotEnoughTokenOnBalance, 76) \
    X(NotAllowed, 77) \
    X(InvitedUserAlreadyHaveCompletedAchievements, 78) \
    X(NoDepositAmount, 79) \
    X(InvalidValidation, 80) \
    X(NoIp, 81) \
    X(EmailAlreadyInUse, 82) \
    X(EmailNotVerified, 83) \
    X(MissingParameter, 84) \
    X(NoSaveData, 85) \
    X(SaveDataNotFound, 86) \
    X(ScoreCannotBeMoreThanLimit, 87) \
    X(NoLevel, 88) \
    X(MapLevelTooLow, 89) \
    X(ChestLevelIsUnavailable, 90) \
    X(WebIdNotFound, 91) \
    X(CantFindHardCurrencyTransactionType, 93) \
    X(CantParseDateTimeFormat, 94) \
    X(EndDateIsLessThanStartDate, 95) \
    X(InvalidBalance, 96) \
    X(InvalidPurchase, 97) \
    X(CouldNotCreditHardCurrency, 98) \
    X(PurchaseRecordUnsuccessful, 99) \
    X(PurchaseRewardUnsuccessful, 100) \
    X(OfferKeyNotExists, 104) \
    X(UnavailableOfferRecordUnsuccssefull, 105) \
    X(NoOfferKey, 106) \
    X(NoServiceNeeded, 107) \
    X(NotEnoughMoneyOnBalance, 108) \
    X(NoDeviceAttached, 109) \
    X(UnlinkingTheDeviceMoreThanOnceAWeek, 110) \
    X(ServerTemporarilyUnavailable, 111) \
    X(UndergoingServerUpdate, 112) \
    X(UndergoingServerMaintenance, 113) \
    X(OfferIsUnavailable, 114) \
    X(NoConfigKey, 115) \
    X(NoConfigJson, 116) \
    X(ConfigWasNotFound, 117) \
    X(AuthenticationAndProfileWebIdNotEqual, 118) \
    X(AlreadyAuthorized, 119) \
    X(AccountWithWebidHasProgress, 120) \
    X(ToWebIdNotExists, 121) \
    X(ThisDeviceIdNotExists, 122) \
    X(ToWebIdLinked, 123) \
    X(ThisDeviceIdIsOccupied, 124) \
    X(ReferrerIdParseError, 125) \
    X(UsersCardNotFound, 126) \
    X(NotEnoughScience, 127) \
    X(NotEnoughCardExperience, 128) \
    X(NoCardId, 129) \
    X(CardUpgradeInfoNotFound, 130) \
    X(CardInfoNotFound, 131) \
    X(CardAlreadyAtMaxLevel, 132) \
    X(RequiredScienceNotFound, 133) \
    X(CardMaxLevelNotFound, 134) \
    X(UsersLootboxNotFound, 135) \
    X(UsersLootboxAmountIsNotEnough, 136) \
    X(NoLootboxId, 137) \
    X(LootboxIdParseError, 138) \
    X(UnknownLootboxRewardType, 139) \
    X(InvalidLootboxId, 140) \
    X(LootboxIsOnCooldown, 141) \
    X(UnsuccessfulLootboxDataUpdate, 142) \
    X(CantCreateTransaction, 143) \
    X(CantUpdateTransaction, 144) \
    X(ExchangeWebRequestError, 145) \
    X(WebDataNotFound, 146) \
    X(NoMembership, 147) \
    X(InvalidMembership, 148) \
    X(NoMultiplier, 149) \
    X(InvalidMultiplier, 150)

namespace tindrel {

// The backend's result code as the client hands it on. Any integer is a valid
// code (the backend adds codes over time); the named ones are those the game
// tests. -1 is the client's own: no readable reply. Compared by value only.
class ValtorApiErrorCode {
public:
    // A default-constructed code is -1 and so equals UnknownError. A result that was never filled
    // in thus does not count as success.
    constexpr ValtorApiErrorCode() = default;
    // Explicit, so a plain integer does not turn into a result code unnoticed, for example in a
    // comparison or a function argument. The number is taken as it is, with no check against the
    // list.
    constexpr explicit ValtorApiErrorCode(std::int32_t code) : _code(code) {}

    // Gives back the raw number, also for codes without a name, so a caller can store it or pass
    // it on without loss.
    constexpr std::int32_t ErrorCode() const { return _code; }
    // Only 0 is success. Negative numbers, and positive ones the list does not know, all count as
    // failures, so a code the backend adds later is treated as an error without a change here.
    constexpr bool IsSuccess() const { return _code == 0; }

    // The code in decimal, so that log lines show a number.
    std::string ToString() const;
    // The code's name, or empty for a number without one.
    std::string_view Name() const;

    // Compares the single field, and the compiler derives != from it. No ordering is defined, so
    // codes cannot be sorted or used as std::map keys without a comparator of their own.
    constexpr bool operator==(const ValtorApiErrorCode&) const = default;

    // The named codes, one constant each.
#define TINDREL_VALTOR_API_ERROR_CODE_CONSTANT(Name, Number) static const ValtorApiErrorCode Name;
    // Only declared here, because the class is still incomplete at this point and cannot yet hold
    // constexpr objects of its own type. The values are set in the .cpp file, so other files can
    // compare with these constants at run time but cannot use them in constant expressions.
    TINDREL_VALTOR_API_ERROR_CODES(TINDREL_VALTOR_API_ERROR_CODE_CONSTANT)
#undef TINDREL_VALTOR_API_ERROR_CODE_CONSTANT

private:
    // The only state, so copying a code costs no more than copying an integer. Name() looks its
    // text up on each call instead of storing it.
    std::int32_t _code = -1;
};

}  // namespace tindrel

// Lets the codes serve as keys in std::unordered_map and std::unordered_set, which look for this
// specialization by default. It stands outside the tindrel namespace because it specializes a
// template of std.
template <>
struct std::hash<tindrel::ValtorApiErrorCode> {
    // Hashes the same number that operator== compares, so equal codes have equal hashes, as the
    // unordered containers require. A field added to the comparison later may be left out of the
    // hash, but a field hashed here must also be compared.
    std::size_t operator()(const tindrel::ValtorApiErrorCode& code) const noexcept {
        return std::hash<std::int32_t>{}(code.ErrorCode());
    }
};
