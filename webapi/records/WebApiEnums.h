#pragma once

#include "platform/json/EnumRange.h"

// The backend's enumerations; every one travels as its integer value.
namespace tindrel {

// Kind of fortune-wheel spin.
enum class ESpinType {
    Ads = 0,
    Hard = 1,
    Gold = 2,
};

template <>
struct json::EnumRange<ESpinType> {
    static constexpr ESpinType First = ESpinType::Ads;
    static constexpr ESpinType Last = ESpinType::Gold;
};

// How long a game-event counter of a task or achievement lives.
enum class EventLifeType {
    PlayerLife = 0,
    Session = 1,
    Day = 2,
};

template <>
struct json::EnumRange<EventLifeType> {
    static constexpr EventLifeType First = EventLifeType::PlayerLife;
    static constexpr EventLifeType Last = EventLifeType::Day;
};

// Currency of a task or achievement reward.
enum class RewardType {
    Soft = 0,
    Hard = 1,
};

template <>
struct json::EnumRange<RewardType> {
    static constexpr RewardType First = RewardType::Soft;
    static constexpr RewardType Last = RewardType::Hard;
};

// What a product purchase buys.
enum class EProductType {
    Skill = 0,
    Science = 1,
    Lootbox = 2,
    Cat = 3,
};

template <>
struct json::EnumRange<EProductType> {
    static constexpr EProductType First = EProductType::Skill;
    static constexpr EProductType Last = EProductType::Cat;
};

// The backend's membership statuses.
enum class MembershipType {
    SilverTrial = 1,
    Standart = 2,
    Silver = 3,
    Gold = 4,
};

// Identifies a configuration document sent by the backend.
enum class EConfigType {
    Auras = 0,
    GameSettings = 1,
    InApps = 2,
    Leaderboard = 3,
    Memebership = 4,
    MergeBonus = 5,
    MergeChest = 6,
    OfflineEarning = 7,
    Products = 8,
    Valtor = 9,
    OfferSettings = 10,
    ShopCategories = 11,
    LootboxSettings = 12,
    CardsSettings = 13,
    BonusPower = 14,
    CardsUpgrades = 15,
    CoachTimers = 16,
    Skills = 17,
    SkillVariables = 18,
    SciencePurchases = 19,
    DependentOffers = 20,
    SkillPurchase = 21,
};

// The backend's kinds of hard-currency transaction.
enum class HardCurrencyTransactionType {
    SpinDebit = 1,
    SpinCredit = 2,
    Pollfish = 3,
    ChestOpening = 4,
    DepositFromSite = 5,
    SubscriptionPurchase = 6,
    ConsumablePurchase = 7,
    ExchangeHardToValtor = 8,
    Tournament = 9,
    SubscriptionPurchaseFromSite = 10,
    UpgradeCat = 11,
    MewBonus = 12,
    OfflineEarningMultiplication = 13,
    SpeedBoost = 14,
    CatBuy = 15,
    CreditByAdmin = 16,
    DebitByAdmin = 17,
    Achievement = 18,
    Task = 19,
    ReferralTask = 20,
    ReferrerReward = 21,
    OfferPurchase = 22,
    UnlinkExchange = 23,
    LootboxReward = 24,
    LootboxPurchase = 25,
};

namespace WebApi::Enums {

// The platform's currencies; not the game's own currency type.
enum class CurrencyType {
    None = 0,
    Points = 1,
    CryptoValtor = 2,
    Crystalls = 3,
    Ethereum = 4,
    Shards = 5,
};

}  // namespace WebApi::Enums

}  // namespace tindrel
