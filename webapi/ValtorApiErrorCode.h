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

// Defined here, not in a source file, so that they are ready before any other
// start-up code reads them.
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UnknownError{-1};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::Success{0};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidEmailOrPassword{1};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoEmailOrPassword{2};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoUserId{3};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UserInBlackList{4};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidSecureKey{5};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoUser{6};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoJson{7};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::JsonInvalid{8};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidEventId{9};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::DoubleRequest{10};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AmountLessThanOne{11};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::TaskNotFind{12};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::TaskCompleted{13};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidToken{14};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AppNotExist{15};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::TaskListEmpty{16};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::SecureKeyIsEmpty{17};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoDeviceId{18};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::RewardsIsNull{19};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoSpinType{20};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidSpinType{21};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoAdsSpinAvailable{22};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CantDeditCurrency{23};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoProductId{24};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoToken{28};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidAppId{29};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::HardCurrencyLessOne{30};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoHardCurrency{31};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoHandlerInApp{32};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoAchievements{33};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoCompletedTask{34};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AchievementCompleted{35};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoSuchAchievement{36};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoSuchTask{37};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidAmountFormat{38};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::TaskIsOutOfDate{39};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AccountIsAlreadyTied{40};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoWebId{41};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::WebIdAlreadyDefaultOrNotExists{42};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::DeviceIsOccupied{43};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoNick{44};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NickAlreadyExists{45};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidNick{46};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NickTooShort{47};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NickNameChangeCooldownIsNotExpired{48};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NickTooLong{49};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoScore{50};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ScoreParseError{51};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ScoreCannotBeLessThanZero{52};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::HardCurrencyRecordIsUnsuccesseful{53};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::MembershipNotExist{54};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UserMembershipIsHigher{55};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidPurchaseType{56};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoPaymentState{57};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidMembershipTypeForPurchase{58};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::MembershipSubscriptionPurchaseRecordDoesNotExist{59};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::OrderIdParseError{60};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidPaymentStateForSubscriptionRenewal{61};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::SubscriptionRenewalNumberIsSame{62};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::MembershipSubscriptionPurchaseIsNotAvailable{63};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoReferrerCode{64};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ReferrerCodeParseError{65};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ReferrerSetUnsuccessful{66};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::SubscriptionPaymentStatusPending{67};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::SubscriptionIsStillInTrialPeriod{68};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvitedUserDoesNotExist{69};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UserWhoInvitesDoesNotExists{70};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UserWhoInvitesAndInvitedUserAreSame{71};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvitedUserWasInvitedBefore{72};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CrossreferralNotAllowed{73};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UserHasNotCompletedRequiredAmountOfAchievements{74};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ReferralTaskRewardAlreadyTaken{75};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NotEnoughTokenOnBalance{76};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NotAllowed{77};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvitedUserAlreadyHaveCompletedAchievements{78};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoDepositAmount{79};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidValidation{80};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoIp{81};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::EmailAlreadyInUse{82};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::EmailNotVerified{83};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::MissingParameter{84};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoSaveData{85};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::SaveDataNotFound{86};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ScoreCannotBeMoreThanLimit{87};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoLevel{88};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::MapLevelTooLow{89};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ChestLevelIsUnavailable{90};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::WebIdNotFound{91};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CantFindHardCurrencyTransactionType{93};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CantParseDateTimeFormat{94};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::EndDateIsLessThanStartDate{95};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidBalance{96};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidPurchase{97};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CouldNotCreditHardCurrency{98};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::PurchaseRecordUnsuccessful{99};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::PurchaseRewardUnsuccessful{100};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::OfferKeyNotExists{104};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UnavailableOfferRecordUnsuccssefull{105};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoOfferKey{106};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoServiceNeeded{107};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NotEnoughMoneyOnBalance{108};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoDeviceAttached{109};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UnlinkingTheDeviceMoreThanOnceAWeek{110};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ServerTemporarilyUnavailable{111};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UndergoingServerUpdate{112};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UndergoingServerMaintenance{113};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::OfferIsUnavailable{114};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoConfigKey{115};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoConfigJson{116};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ConfigWasNotFound{117};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AuthenticationAndProfileWebIdNotEqual{118};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AlreadyAuthorized{119};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::AccountWithWebidHasProgress{120};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ToWebIdNotExists{121};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ThisDeviceIdNotExists{122};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ToWebIdLinked{123};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ThisDeviceIdIsOccupied{124};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ReferrerIdParseError{125};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UsersCardNotFound{126};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NotEnoughScience{127};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NotEnoughCardExperience{128};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoCardId{129};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CardUpgradeInfoNotFound{130};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CardInfoNotFound{131};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CardAlreadyAtMaxLevel{132};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::RequiredScienceNotFound{133};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CardMaxLevelNotFound{134};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UsersLootboxNotFound{135};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UsersLootboxAmountIsNotEnough{136};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoLootboxId{137};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::LootboxIdParseError{138};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UnknownLootboxRewardType{139};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidLootboxId{140};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::LootboxIsOnCooldown{141};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::UnsuccessfulLootboxDataUpdate{142};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CantCreateTransaction{143};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::CantUpdateTransaction{144};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::ExchangeWebRequestError{145};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::WebDataNotFound{146};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoMembership{147};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidMembership{148};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::NoMultiplier{149};
inline constexpr ValtorApiErrorCode ValtorApiErrorCode::InvalidMultiplier{150};

}  // namespace tindrel

template <>
struct std::hash<tindrel::ValtorApiErrorCode> {
    std::size_t operator()(const tindrel::ValtorApiErrorCode& code) const noexcept {
        return std::hash<std::int32_t>{}(code.ErrorCode());
    }
};
