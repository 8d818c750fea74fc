#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "webapi/records/ConfigItem.h"

namespace tindrel::localbackend {

struct WeightedAmount {
    std::int64_t Amount = 0;
    double Weight = 0;
};

struct CardDrop {
    std::int32_t Rarity = 0;
    std::int32_t Obligatory = 0;
    std::int32_t Additional = 0;
    double AdditionalChance = 0;
    std::int32_t DropMin = 0;
    std::int32_t DropMax = 0;
};

struct LootboxKind {
    std::int32_t Id = 0;
    std::int64_t Price = 0;
    // Milliseconds; a kind with a cooldown is free and never bought.
    std::int64_t Cooldown = 0;
    std::int32_t MaxAvailable = 0;
    std::int64_t ScienceMin = 0;
    std::int64_t ScienceMax = 0;
    std::vector<WeightedAmount> HardRewards;
    std::vector<CardDrop> Cards;

    bool IsFree() const { return Cooldown != 0; }
};

struct CardKind {
    std::int32_t Id = 0;
    std::int32_t Rarity = 0;
    std::int32_t MaxLevel = 0;
};

struct CardLevelCost {
    std::int32_t Experience = 0;
    std::map<std::int32_t, std::int64_t> ScienceByRarity;
};

struct SciencePack {
    std::int64_t Price = 0;
    std::int64_t Science = 0;
};

// What the server credits for one app-store product when its purchase is settled.
struct StoreProduct {
    // A consumable's pack reward, or the hard-currency items of an offer.
    std::int64_t Hard = 0;
    // The science items of an offer.
    std::int64_t Science = 0;
    // The membership status (its protocol number) a subscription grants; 0 for the others.
    std::int32_t Membership = 0;
    // The lootboxes an offer gives, by lootbox id, so that they can be opened here.
    std::map<std::int32_t, std::int64_t> Lootboxes;
};

struct SpinReward {
    std::string Key;
    // 1 hard currency, 0 science; other kinds are the game's to apply.
    std::int32_t RewardType = 0;
    std::int64_t Amount = 0;
    double Chance = 0;
};

struct SpinKind {
    std::int32_t SpinType = 0;
    std::int64_t Price = 0;
    std::int32_t AdsMax = 0;
    std::vector<SpinReward> Rewards;
};

struct JackpotSettings {
    // The chance to win when opening the cheapest paid lootbox.
    double Probability = 0;
    std::int64_t StartPool = 0;
    // The percentage of a lootbox purchase's price that goes into the pool.
    std::int32_t PurchasePercent = 0;
    // How many of the latest winners are served.
    std::int32_t WinnersQuantity = 0;
};

// A daily task or an achievement of the server's own (content/local-backend/).
struct QuestDefinition {
    std::string Key;
    std::int32_t Reward = 0;
    // 1 hard currency, 0 soft; the server credits the hard kind itself.
    std::int32_t RewardType = 0;
    std::string Text;
    std::string EventKey;
    // The counter's life: 0 the player's life, 1 the session, 2 the day.
    std::int32_t LifeType = 0;
    std::int32_t Count = 0;
};

// An exchange of the server's own: science paid for hard currency, a few times a day.
struct ExchangeDefinition {
    std::string Key;
    std::int32_t SciencePrice = 0;
    std::int32_t TimesPerDay = 0;
    std::int32_t HardReward = 0;
};

// The tables of the demo content pack that the server's rules read, and the
// config texts it serves with the application settings.
struct ContentPack {
    std::vector<ConfigItem> Configs;
    std::vector<LootboxKind> Lootboxes;
    std::vector<CardKind> Cards;
    // By the level reached.
    std::map<std::int32_t, CardLevelCost> CardLevels;
    std::map<std::string, SciencePack> SciencePacks;
    // The hard-currency prices of the unit shop's units.
    std::set<std::int64_t> UnitHardPrices;
    // Paid skills by their purchase place.
    std::map<std::string, std::int64_t> SkillPrices;
    std::vector<SpinKind> Spins;
    std::set<std::string> OfferKeys;
    // The app-store products sold on Android (the in-app catalogue) and what
    // each credits.
    std::map<std::string, StoreProduct> StoreProducts;
    // The store product of each offer sold there, by offer key: an offer is sold once.
    std::map<std::string, std::string> OfferProducts;
    JackpotSettings Jackpot;
    std::int32_t ClientVersion = 0;
    std::vector<QuestDefinition> DailyTasks;
    std::vector<QuestDefinition> Achievements;
    std::vector<ExchangeDefinition> Exchanges;
    // The adventure map's locations (the level locations table): the highest
    // map level a player reaches.
    std::int32_t LastLocation = 0;

    const LootboxKind* FindLootbox(std::int32_t id) const;
    const CardKind* FindCard(std::int32_t id) const;
    const SpinKind* FindSpin(std::int32_t type) const;
    // The lowest non-zero lootbox price, 0 when every lootbox is free.
    std::int64_t CheapestLootboxPrice() const;

    const QuestDefinition* FindDailyTask(std::string_view key) const;
    const QuestDefinition* FindAchievement(std::string_view key) const;
    const ExchangeDefinition* FindExchange(std::string_view key) const;

    // Reads the pack's folder; a table that is missing, unreadable, larger
    // than the JSON reader's bound or of the wrong form throws, naming the file.
    static ContentPack Load(const std::filesystem::path& folder);
};

}  // namespace tindrel::localbackend
