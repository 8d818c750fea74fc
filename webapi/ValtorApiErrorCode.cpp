#include "webapi/ValtorApiErrorCode.h"

#include <algorithm>
#include <iterator>

namespace tindrel {

namespace {

struct NamedCode {
    std::int32_t Code;
    std::string_view Name;
};

// Every named code once, in ascending order: the constants and Name() both read it.
constexpr NamedCode Codes[] = {
    {-1, "UnknownError"},
    {0, "Success"},
    {1, "InvalidEmailOrPassword"},
    {2, "NoEmailOrPassword"},
    {3, "NoUserId"},
    {4, "UserInBlackList"},
    {5, "InvalidSecureKey"},
    {6, "NoUser"},
    {7, "NoJson"},
    {8, "JsonInvalid"},
    {9, "InvalidEventId"},
    {10, "DoubleRequest"},
    {11, "AmountLessThanOne"},
    {12, "TaskNotFind"},
    {13, "TaskCompleted"},
    {14, "InvalidToken"},
    {15, "AppNotExist"},
    {16, "TaskListEmpty"},
    {17, "SecureKeyIsEmpty"},
    {18, "NoDeviceId"},
    {19, "RewardsIsNull"},
    {20, "NoSpinType"},
    {21, "InvalidSpinType"},
    {22, "NoAdsSpinAvailable"},
    {23, "CantDeditCurrency"},
    {24, "NoProductId"},
    {28, "NoToken"},
    {29, "InvalidAppId"},
    {30, "HardCurrencyLessOne"},
    {31, "NoHardCurrency"},
    {32, "NoHandlerInApp"},
    {33, "NoAchievements"},
    {34, "NoCompletedTask"},
    {35, "AchievementCompleted"},
    {36, "NoSuchAchievement"},
    {37, "NoSuchTask"},
    {38, "InvalidAmountFormat"},
    {39, "TaskIsOutOfDate"},
    {40, "AccountIsAlreadyTied"},
    {41, "NoWebId"},
    {42, "WebIdAlreadyDefaultOrNotExists"},
    {43, "DeviceIsOccupied"},
    {44, "NoNick"},
    {45, "NickAlreadyExists"},
    {46, "InvalidNick"},
    {47, "NickTooShort"},
    {48, "NickNameChangeCooldownIsNotExpired"},
    {49, "NickTooLong"},
    {50, "NoScore"},
    {51, "ScoreParseError"},
    {52, "ScoreCannotBeLessThanZero"},
    {53, "HardCurrencyRecordIsUnsuccesseful"},
    {54, "MembershipNotExist"},
    {55, "UserMembershipIsHigher"},
    {56, "InvalidPurchaseType"},
    {57, "NoPaymentState"},
    {58, "InvalidMembershipTypeForPurchase"},
    {59, "MembershipSubscriptionPurchaseRecordDoesNotExist"},
    {60, "OrderIdParseError"},
    {61, "InvalidPaymentStateForSubscriptionRenewal"},
    {62, "SubscriptionRenewalNumberIsSame"},
    {63, "MembershipSubscriptionPurchaseIsNotAvailable"},
    {64, "NoReferrerCode"},
    {65, "ReferrerCodeParseError"},
    {66, "ReferrerSetUnsuccessful"},
    {67, "SubscriptionPaymentStatusPending"},
    {68, "SubscriptionIsStillInTrialPeriod"},
    {69, "InvitedUserDoesNotExist"},
    {70, "UserWhoInvitesDoesNotExists"},
    {71, "UserWhoInvitesAndInvitedUserAreSame"},
    {72, "InvitedUserWasInvitedBefore"},
    {73, "CrossreferralNotAllowed"},
    {74, "UserHasNotCompletedRequiredAmountOfAchievements"},
    {75, "ReferralTaskRewardAlreadyTaken"},
    {76, "NotEnoughTokenOnBalance"},
    {77, "NotAllowed"},
    {78, "InvitedUserAlreadyHaveCompletedAchievements"},
    {79, "NoDepositAmount"},
    {80, "InvalidValidation"},
    {81, "NoIp"},
    {82, "EmailAlreadyInUse"},
    {83, "EmailNotVerified"},
    {84, "MissingParameter"},
    {85, "NoSaveData"},
    {86, "SaveDataNotFound"},
    {87, "ScoreCannotBeMoreThanLimit"},
    {88, "NoLevel"},
    {89, "MapLevelTooLow"},
    {90, "ChestLevelIsUnavailable"},
    {91, "WebIdNotFound"},
    {93, "CantFindHardCurrencyTransactionType"},
    {94, "CantParseDateTimeFormat"},
    {95, "EndDateIsLessThanStartDate"},
    {96, "InvalidBalance"},
    {97, "InvalidPurchase"},
    {98, "CouldNotCreditHardCurrency"},
    {99, "PurchaseRecordUnsuccessful"},
    {100, "PurchaseRewardUnsuccessful"},
    {104, "OfferKeyNotExists"},
    {105, "UnavailableOfferRecordUnsuccssefull"},
    {106, "NoOfferKey"},
    {107, "NoServiceNeeded"},
    {108, "NotEnoughMoneyOnBalance"},
    {109, "NoDeviceAttached"},
    {110, "UnlinkingTheDeviceMoreThanOnceAWeek"},
    {111, "ServerTemporarilyUnavailable"},
    {112, "UndergoingServerUpdate"},
    {113, "UndergoingServerMaintenance"},
    {114, "OfferIsUnavailable"},
    {115, "NoConfigKey"},
    {116, "NoConfigJson"},
    {117, "ConfigWasNotFound"},
    {118, "AuthenticationAndProfileWebIdNotEqual"},
    {119, "AlreadyAuthorized"},
    {120, "AccountWithWebidHasProgress"},
    {121, "ToWebIdNotExists"},
    {122, "ThisDeviceIdNotExists"},
    {123, "ToWebIdLinked"},
    {124, "ThisDeviceIdIsOccupied"},
    {125, "ReferrerIdParseError"},
    {126, "UsersCardNotFound"},
    {127, "NotEnoughScience"},
    {128, "NotEnoughCardExperience"},
    {129, "NoCardId"},
    {130, "CardUpgradeInfoNotFound"},
    {131, "CardInfoNotFound"},
    {132, "CardAlreadyAtMaxLevel"},
    {133, "RequiredScienceNotFound"},
    {134, "CardMaxLevelNotFound"},
    {135, "UsersLootboxNotFound"},
    {136, "UsersLootboxAmountIsNotEnough"},
    {137, "NoLootboxId"},
    {138, "LootboxIdParseError"},
    {139, "UnknownLootboxRewardType"},
    {140, "InvalidLootboxId"},
    {141, "LootboxIsOnCooldown"},
    {142, "UnsuccessfulLootboxDataUpdate"},
    {143, "CantCreateTransaction"},
    {144, "CantUpdateTransaction"},
    {145, "ExchangeWebRequestError"},
    {146, "WebDataNotFound"},
    {147, "NoMembership"},
    {148, "InvalidMembership"},
    {149, "NoMultiplier"},
    {150, "InvalidMultiplier"},
};

// One row per constant declared in the header.
static_assert(std::size(Codes) == 145);

consteval bool AscendingWithDistinctNames() {
    for (std::size_t i = 0; i < std::size(Codes); ++i) {
        if (i > 0 && Codes[i - 1].Code >= Codes[i].Code) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (Codes[j].Name == Codes[i].Name) return false;
        }
    }
    return true;
}
// Ascending also keeps the codes distinct, and lets Name() search by halves.
static_assert(AscendingWithDistinctNames());

// A name without a row does not compile: the throw ends the constant evaluation.
consteval ValtorApiErrorCode Named(std::string_view name) {
    for (const NamedCode& row : Codes) {
        if (row.Name == name) return ValtorApiErrorCode(row.Code);
    }
    throw "no row of that name";
}

}  // namespace

using Code = ValtorApiErrorCode;

// Constant-initialized, so they hold their values before any start-up code runs.
constinit const Code Code::UnknownError = Named("UnknownError");
constinit const Code Code::Success = Named("Success");
constinit const Code Code::InvalidEmailOrPassword = Named("InvalidEmailOrPassword");
constinit const Code Code::NoEmailOrPassword = Named("NoEmailOrPassword");
constinit const Code Code::NoUserId = Named("NoUserId");
constinit const Code Code::UserInBlackList = Named("UserInBlackList");
constinit const Code Code::InvalidSecureKey = Named("InvalidSecureKey");
constinit const Code Code::NoUser = Named("NoUser");
constinit const Code Code::NoJson = Named("NoJson");
constinit const Code Code::JsonInvalid = Named("JsonInvalid");
constinit const Code Code::InvalidEventId = Named("InvalidEventId");
constinit const Code Code::DoubleRequest = Named("DoubleRequest");
constinit const Code Code::AmountLessThanOne = Named("AmountLessThanOne");
constinit const Code Code::TaskNotFind = Named("TaskNotFind");
constinit const Code Code::TaskCompleted = Named("TaskCompleted");
constinit const Code Code::InvalidToken = Named("InvalidToken");
constinit const Code Code::AppNotExist = Named("AppNotExist");
constinit const Code Code::TaskListEmpty = Named("TaskListEmpty");
constinit const Code Code::SecureKeyIsEmpty = Named("SecureKeyIsEmpty");
constinit const Code Code::NoDeviceId = Named("NoDeviceId");
constinit const Code Code::RewardsIsNull = Named("RewardsIsNull");
constinit const Code Code::NoSpinType = Named("NoSpinType");
constinit const Code Code::InvalidSpinType = Named("InvalidSpinType");
constinit const Code Code::NoAdsSpinAvailable = Named("NoAdsSpinAvailable");
constinit const Code Code::CantDeditCurrency = Named("CantDeditCurrency");
constinit const Code Code::NoProductId = Named("NoProductId");
constinit const Code Code::NoToken = Named("NoToken");
constinit const Code Code::InvalidAppId = Named("InvalidAppId");
constinit const Code Code::HardCurrencyLessOne = Named("HardCurrencyLessOne");
constinit const Code Code::NoHardCurrency = Named("NoHardCurrency");
constinit const Code Code::NoHandlerInApp = Named("NoHandlerInApp");
constinit const Code Code::NoAchievements = Named("NoAchievements");
constinit const Code Code::NoCompletedTask = Named("NoCompletedTask");
constinit const Code Code::AchievementCompleted = Named("AchievementCompleted");
constinit const Code Code::NoSuchAchievement = Named("NoSuchAchievement");
constinit const Code Code::NoSuchTask = Named("NoSuchTask");
constinit const Code Code::InvalidAmountFormat = Named("InvalidAmountFormat");
constinit const Code Code::TaskIsOutOfDate = Named("TaskIsOutOfDate");
constinit const Code Code::AccountIsAlreadyTied = Named("AccountIsAlreadyTied");
constinit const Code Code::NoWebId = Named("NoWebId");
constinit const Code Code::WebIdAlreadyDefaultOrNotExists = Named("WebIdAlreadyDefaultOrNotExists");
constinit const Code Code::DeviceIsOccupied = Named("DeviceIsOccupied");
constinit const Code Code::NoNick = Named("NoNick");
constinit const Code Code::NickAlreadyExists = Named("NickAlreadyExists");
constinit const Code Code::InvalidNick = Named("InvalidNick");
constinit const Code Code::NickTooShort = Named("NickTooShort");
constinit const Code Code::NickNameChangeCooldownIsNotExpired = Named("NickNameChangeCooldownIsNotExpired");
constinit const Code Code::NickTooLong = Named("NickTooLong");
constinit const Code Code::NoScore = Named("NoScore");
constinit const Code Code::ScoreParseError = Named("ScoreParseError");
constinit const Code Code::ScoreCannotBeLessThanZero = Named("ScoreCannotBeLessThanZero");
constinit const Code Code::HardCurrencyRecordIsUnsuccesseful = Named("HardCurrencyRecordIsUnsuccesseful");
constinit const Code Code::MembershipNotExist = Named("MembershipNotExist");
constinit const Code Code::UserMembershipIsHigher = Named("UserMembershipIsHigher");
constinit const Code Code::InvalidPurchaseType = Named("InvalidPurchaseType");
constinit const Code Code::NoPaymentState = Named("NoPaymentState");
constinit const Code Code::InvalidMembershipTypeForPurchase = Named("InvalidMembershipTypeForPurchase");
constinit const Code Code::MembershipSubscriptionPurchaseRecordDoesNotExist = Named("MembershipSubscriptionPurchaseRecordDoesNotExist");
constinit const Code Code::OrderIdParseError = Named("OrderIdParseError");
constinit const Code Code::InvalidPaymentStateForSubscriptionRenewal = Named("InvalidPaymentStateForSubscriptionRenewal");
constinit const Code Code::SubscriptionRenewalNumberIsSame = Named("SubscriptionRenewalNumberIsSame");
constinit const Code Code::MembershipSubscriptionPurchaseIsNotAvailable = Named("MembershipSubscriptionPurchaseIsNotAvailable");
constinit const Code Code::NoReferrerCode = Named("NoReferrerCode");
constinit const Code Code::ReferrerCodeParseError = Named("ReferrerCodeParseError");
constinit const Code Code::ReferrerSetUnsuccessful = Named("ReferrerSetUnsuccessful");
constinit const Code Code::SubscriptionPaymentStatusPending = Named("SubscriptionPaymentStatusPending");
constinit const Code Code::SubscriptionIsStillInTrialPeriod = Named("SubscriptionIsStillInTrialPeriod");
constinit const Code Code::InvitedUserDoesNotExist = Named("InvitedUserDoesNotExist");
constinit const Code Code::UserWhoInvitesDoesNotExists = Named("UserWhoInvitesDoesNotExists");
constinit const Code Code::UserWhoInvitesAndInvitedUserAreSame = Named("UserWhoInvitesAndInvitedUserAreSame");
constinit const Code Code::InvitedUserWasInvitedBefore = Named("InvitedUserWasInvitedBefore");
constinit const Code Code::CrossreferralNotAllowed = Named("CrossreferralNotAllowed");
constinit const Code Code::UserHasNotCompletedRequiredAmountOfAchievements = Named("UserHasNotCompletedRequiredAmountOfAchievements");
constinit const Code Code::ReferralTaskRewardAlreadyTaken = Named("ReferralTaskRewardAlreadyTaken");
constinit const Code Code::NotEnoughTokenOnBalance = Named("NotEnoughTokenOnBalance");
constinit const Code Code::NotAllowed = Named("NotAllowed");
constinit const Code Code::InvitedUserAlreadyHaveCompletedAchievements = Named("InvitedUserAlreadyHaveCompletedAchievements");
constinit const Code Code::NoDepositAmount = Named("NoDepositAmount");
constinit const Code Code::InvalidValidation = Named("InvalidValidation");
constinit const Code Code::NoIp = Named("NoIp");
constinit const Code Code::EmailAlreadyInUse = Named("EmailAlreadyInUse");
constinit const Code Code::EmailNotVerified = Named("EmailNotVerified");
constinit const Code Code::MissingParameter = Named("MissingParameter");
constinit const Code Code::NoSaveData = Named("NoSaveData");
constinit const Code Code::SaveDataNotFound = Named("SaveDataNotFound");
constinit const Code Code::ScoreCannotBeMoreThanLimit = Named("ScoreCannotBeMoreThanLimit");
constinit const Code Code::NoLevel = Named("NoLevel");
constinit const Code Code::MapLevelTooLow = Named("MapLevelTooLow");
constinit const Code Code::ChestLevelIsUnavailable = Named("ChestLevelIsUnavailable");
constinit const Code Code::WebIdNotFound = Named("WebIdNotFound");
constinit const Code Code::CantFindHardCurrencyTransactionType = Named("CantFindHardCurrencyTransactionType");
constinit const Code Code::CantParseDateTimeFormat = Named("CantParseDateTimeFormat");
constinit const Code Code::EndDateIsLessThanStartDate = Named("EndDateIsLessThanStartDate");
constinit const Code Code::InvalidBalance = Named("InvalidBalance");
constinit const Code Code::InvalidPurchase = Named("InvalidPurchase");
constinit const Code Code::CouldNotCreditHardCurrency = Named("CouldNotCreditHardCurrency");
constinit const Code Code::PurchaseRecordUnsuccessful = Named("PurchaseRecordUnsuccessful");
constinit const Code Code::PurchaseRewardUnsuccessful = Named("PurchaseRewardUnsuccessful");
constinit const Code Code::OfferKeyNotExists = Named("OfferKeyNotExists");
constinit const Code Code::UnavailableOfferRecordUnsuccssefull = Named("UnavailableOfferRecordUnsuccssefull");
constinit const Code Code::NoOfferKey = Named("NoOfferKey");
constinit const Code Code::NoServiceNeeded = Named("NoServiceNeeded");
constinit const Code Code::NotEnoughMoneyOnBalance = Named("NotEnoughMoneyOnBalance");
constinit const Code Code::NoDeviceAttached = Named("NoDeviceAttached");
constinit const Code Code::UnlinkingTheDeviceMoreThanOnceAWeek = Named("UnlinkingTheDeviceMoreThanOnceAWeek");
constinit const Code Code::ServerTemporarilyUnavailable = Named("ServerTemporarilyUnavailable");
constinit const Code Code::UndergoingServerUpdate = Named("UndergoingServerUpdate");
constinit const Code Code::UndergoingServerMaintenance = Named("UndergoingServerMaintenance");
constinit const Code Code::OfferIsUnavailable = Named("OfferIsUnavailable");
constinit const Code Code::NoConfigKey = Named("NoConfigKey");
constinit const Code Code::NoConfigJson = Named("NoConfigJson");
constinit const Code Code::ConfigWasNotFound = Named("ConfigWasNotFound");
constinit const Code Code::AuthenticationAndProfileWebIdNotEqual = Named("AuthenticationAndProfileWebIdNotEqual");
constinit const Code Code::AlreadyAuthorized = Named("AlreadyAuthorized");
constinit const Code Code::AccountWithWebidHasProgress = Named("AccountWithWebidHasProgress");
constinit const Code Code::ToWebIdNotExists = Named("ToWebIdNotExists");
constinit const Code Code::ThisDeviceIdNotExists = Named("ThisDeviceIdNotExists");
constinit const Code Code::ToWebIdLinked = Named("ToWebIdLinked");
constinit const Code Code::ThisDeviceIdIsOccupied = Named("ThisDeviceIdIsOccupied");
constinit const Code Code::ReferrerIdParseError = Named("ReferrerIdParseError");
constinit const Code Code::UsersCardNotFound = Named("UsersCardNotFound");
constinit const Code Code::NotEnoughScience = Named("NotEnoughScience");
constinit const Code Code::NotEnoughCardExperience = Named("NotEnoughCardExperience");
constinit const Code Code::NoCardId = Named("NoCardId");
constinit const Code Code::CardUpgradeInfoNotFound = Named("CardUpgradeInfoNotFound");
constinit const Code Code::CardInfoNotFound = Named("CardInfoNotFound");
constinit const Code Code::CardAlreadyAtMaxLevel = Named("CardAlreadyAtMaxLevel");
constinit const Code Code::RequiredScienceNotFound = Named("RequiredScienceNotFound");
constinit const Code Code::CardMaxLevelNotFound = Named("CardMaxLevelNotFound");
constinit const Code Code::UsersLootboxNotFound = Named("UsersLootboxNotFound");
constinit const Code Code::UsersLootboxAmountIsNotEnough = Named("UsersLootboxAmountIsNotEnough");
constinit const Code Code::NoLootboxId = Named("NoLootboxId");
constinit const Code Code::LootboxIdParseError = Named("LootboxIdParseError");
constinit const Code Code::UnknownLootboxRewardType = Named("UnknownLootboxRewardType");
constinit const Code Code::InvalidLootboxId = Named("InvalidLootboxId");
constinit const Code Code::LootboxIsOnCooldown = Named("LootboxIsOnCooldown");
constinit const Code Code::UnsuccessfulLootboxDataUpdate = Named("UnsuccessfulLootboxDataUpdate");
constinit const Code Code::CantCreateTransaction = Named("CantCreateTransaction");
constinit const Code Code::CantUpdateTransaction = Named("CantUpdateTransaction");
constinit const Code Code::ExchangeWebRequestError = Named("ExchangeWebRequestError");
constinit const Code Code::WebDataNotFound = Named("WebDataNotFound");
constinit const Code Code::NoMembership = Named("NoMembership");
constinit const Code Code::InvalidMembership = Named("InvalidMembership");
constinit const Code Code::NoMultiplier = Named("NoMultiplier");
constinit const Code Code::InvalidMultiplier = Named("InvalidMultiplier");

std::string ValtorApiErrorCode::ToString() const { return std::to_string(_code); }

std::string_view ValtorApiErrorCode::Name() const {
    const auto* row = std::lower_bound(std::begin(Codes), std::end(Codes), _code,
                                       [](const NamedCode& named, std::int32_t code) { return named.Code < code; });
    return row != std::end(Codes) && row->Code == _code ? row->Name : std::string_view();
}

}  // namespace tindrel
