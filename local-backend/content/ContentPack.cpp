/*
 * Builds the server's content in memory from a folder of JSON tables and answers lookups over it.
 * Load first keeps the text of the tables served as config documents, then reads rows into typed
 * lists and maps through Value and Array, which turn absent members into defaults and empty lists.
 * Store products are joined from several tables and checked against the lootboxes already in the
 * pack, so that step has to follow the lootbox one. A table that can't be read, parsed or
 * converted ends the load with an exception, so a caller gets a whole pack or none. The Find
 * methods scan the loaded lists and return pointers into the pack, which must outlive them.
 */
#include "local-backend/content/ContentPack.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "webapi/records/WebApiEnums.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

struct Source {
    std::string File;
    json::Json Document;
};

// Binary mode keeps the bytes as they are on disk, with no line-end conversion. The size limit is
// inclusive: a text of exactly MaxTextBytes is accepted.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("[ContentPack] Can't read " + path.string());
    std::string text;
    char buffer[64 * 1024];
    // The last read of a file usually comes up short and fails, yet its bytes are in the buffer,
    // hence the gcount test. A file of 100,000 bytes gives 65,536, then a failed read with 34,464
    // that still counts, then a read of 0 that ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        // Checked after each chunk rather than at the end, so an oversized file is given up at
        // most one chunk past the limit instead of being loaded whole.
        if (text.size() > json::MaxTextBytes) throw std::runtime_error("[ContentPack] " + path.string() + " is too large");
    }
    return text;
}

json::Json ReadTable(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path path = folder / (std::string(name) + ".json");
    // Read outside the try because ReadText's errors already name the path; inside it the path
    // would appear twice.
    std::string text = ReadText(path);
    try {
        return json::Parse(text);
    } catch (const std::exception& error) {
        // A parse error knows nothing of the file, so the path is put in front here. As a
        // runtime_error it also passes the handler in Load unchanged.
        throw std::runtime_error("[ContentPack] " + path.string() + ": " + error.what());
    }
}

// The content table whose text is the config document of each type; the
// types without a table of the pack are not served.
constexpr std::pair<EConfigType, std::string_view> ConfigTables[] = {
    {EConfigType::Auras, "auras_config"},
    {EConfigType::GameSettings, "game_settings_config"},
    {EConfigType::Leaderboard, "leaderboard_config"},
    {EConfigType::Memebership, "statuses"},
    {EConfigType::MergeBonus, "gameplay_bonuses_config"},
    {EConfigType::MergeChest, "chest_config"},
    {EConfigType::OfflineEarning, "offline_earning_config"},
    {EConfigType::OfferSettings, "offer_settings_config"},
    {EConfigType::ShopCategories, "shop_categories_config"},
    {EConfigType::LootboxSettings, "lootbox_settings_config"},
    {EConfigType::CardsSettings, "cards_settings_config"},
    {EConfigType::BonusPower, "bonus_power_config"},
    {EConfigType::CardsUpgrades, "cards_upgrade_config"},
    {EConfigType::CoachTimers, "coach_timers_config"},
    {EConfigType::Skills, "skills_config"},
    {EConfigType::SkillVariables, "skills_variables_config"},
    {EConfigType::SciencePurchases, "science_exchange_config"},
    {EConfigType::DependentOffers, "dependent_offers_config"},
};

template <class T>
T Value(const json::Json& node, std::string_view key, T fallback = T{}) {
    // Absent and null both give the fallback, but a value of the wrong kind does not: text under a
    // key read as a number makes get throw, and Load reports it. With no fallback given, numbers
    // default to 0, text to empty and flags to false.
    auto found = node.find(key);
    if (found == node.end() || found->is_null()) return fallback;
    return found->get<T>();
}

// A copy, so that it may be taken from a table read in the same expression.
json::Json Array(const json::Json& node, std::string_view key) {
    auto found = node.find(key);
    // A missing list and a member that is not an array both come back empty, so the loops over the
    // result run zero times and the load goes on.
    return found != node.end() && found->is_array() ? *found : json::Json::array();
}

// A reward kind or counter life outside its enumeration is refused with the file named.
std::vector<QuestDefinition> ReadQuests(const std::filesystem::path& folder, std::string_view name,
                                        std::string_view member) {
    std::vector<QuestDefinition> quests;
    for (const json::Json& row : Array(ReadTable(folder, name), member)) {
        // The values are positional and must stay in the order of QuestDefinition's fields.
        // Several neighbours share a type, so a swap would still compile.
        QuestDefinition quest{Value<std::string>(row, "Key"),      Value<std::int32_t>(row, "Reward"),
                              Value<std::int32_t>(row, "RewardType"), Value<std::string>(row, "Text"),
                              Value<std::string>(row, "EventKey"), Value<std::int32_t>(row, "LifeType"),
                              Value<std::int32_t>(row, "Count")};
        // An absent RewardType or LifeType reads as 0 and passes. RewardType 2 or LifeType 3 is
        // the first value refused, and a single such row stops the whole load.
        if (quest.RewardType < 0 || quest.RewardType > 1 || quest.LifeType < 0 || quest.LifeType > 2) {
            throw std::runtime_error("[ContentPack] " + (folder / (std::string(name) + ".json")).string() + ": the row " +
                                     quest.Key + " has a RewardType or LifeType out of range");
        }
        quests.push_back(std::move(quest));
    }
    return quests;
}

// Returns the first row with the key, so a later duplicate is never found, and null when there is
// none. The pointer is into the vector and goes stale if the vector is changed or destroyed.
template <class Row>
const Row* FindByKey(const std::vector<Row>& rows, std::string_view key) {
    for (const Row& row : rows) {
        if (row.Key == key) return &row;
    }
    return nullptr;
}

// The skill kinds whose rewards the server holds: an amount of a currency, and
// lootboxes; and the currencies whose balances the server owns.
constexpr std::int32_t CurrencyAccrualSkill = 4;
constexpr std::int32_t AddLootboxSkill = 8;
constexpr std::int64_t HardCurrency = 1;
constexpr std::int64_t ScienceCurrency = 3;

std::int64_t DecimalValue(const std::string& text, const std::filesystem::path& file) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reports success after a valid prefix. "250" and "-5" pass;
    // "12.5" stops at the point with the value 12 and is refused by the end test; an empty text or
    // one too large for 64 bits is refused by the error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("[ContentPack] " + file.string() + ": \"" + text + "\" is not a whole number");
    }
    return value;
}

using OfferRewards = std::map<std::string, StoreProduct>;

// Per offer key, what of its items the server holds: the hard currency and
// science of its currency items and the lootboxes of its lootbox items, at the
// amounts of each item's skill variables.
OfferRewards ReadOfferRewards(const std::filesystem::path& folder) {
    using SkillKey = std::pair<std::int32_t, std::int32_t>;
    // A variables row carries just the skill's id and level, so the kind has to be collected from
    // the skills table first. Emplace keeps the first row of a repeated id and level.
    std::map<SkillKey, std::int32_t> kinds;
    for (const json::Json& row : Array(ReadTable(folder, "skills_config"), "skills")) {
        const auto kind = Value<std::int32_t>(row, "skillStrategy");
        if (kind == CurrencyAccrualSkill || kind == AddLootboxSkill) {
            kinds.emplace(SkillKey{Value<std::int32_t>(row, "id"), Value<std::int32_t>(row, "level")}, kind);
        }
    }
    const std::filesystem::path variablesFile = folder / "skills_variables_config.json";
    std::map<SkillKey, StoreProduct> given;
    for (const json::Json& row : Array(ReadTable(folder, "skills_variables_config"), "variables")) {
        const SkillKey skill{Value<std::int32_t>(row, "skillId"), Value<std::int32_t>(row, "level")};
        const auto kind = kinds.find(skill);
        // Skills of other kinds are left before their values are parsed, so their variables may
        // hold fractions or words without failing the load.
        if (kind == kinds.end()) continue;
        std::map<std::string, std::int64_t> values;
        for (const json::Json& variable : Array(row, "variables")) {
            // Each variable of a kept skill must be a whole number, including those not used
            // below; one without a value reads as empty text and is refused. A repeated key takes
            // the last value.
            values[Value<std::string>(variable, "key")] =
                DecimalValue(Value<std::string>(variable, "value"), variablesFile);
        }
        // Indexing gives 0 for a skill without an Amount, and a negative amount is raised to 0, so
        // a reward can never take anything away.
        const std::int64_t amount = std::max<std::int64_t>(values["Amount"], 0);
        // Rows repeating the same skill and level add up in one reward rather than replacing each
        // other.
        StoreProduct& reward = given[skill];
        if (kind->second == AddLootboxSkill) {
            // A zero amount is left out so that the map gets no entry for a lootbox that gives
            // nothing.
            if (amount > 0) reward.Lootboxes[static_cast<std::int32_t>(values["LootBoxId"])] += amount;
        } else if (values.count("CurrencyType") != 0) {
            // Other currencies add nothing here, so a skill that pays one of them ends up with an
            // empty reward.
            if (values["CurrencyType"] == HardCurrency) reward.Hard += amount;
            if (values["CurrencyType"] == ScienceCurrency) reward.Science += amount;
        }
    }
    OfferRewards offers;
    for (const json::Json& row : Array(ReadTable(folder, "offer_settings_config"), "offerSettingsVo")) {
        // Indexing creates the entry even if none of the items adds to it, so a known offer is
        // found with an empty reward. Items sum up: one skill with Amount 50 and CurrencyType 1,
        // listed twice in an offer, makes Hard 100.
        StoreProduct& sold = offers[Value<std::string>(row, "Key")];
        for (const json::Json& item : Array(row, "Items")) {
            const auto found =
                given.find({Value<std::int32_t>(item, "ItemSkillId"), Value<std::int32_t>(item, "ItemSkillLevel")});
            // Items whose skill is not in the map, such as those of other kinds, are skipped
            // without an error.
            if (found == given.end()) continue;
            sold.Hard += found->second.Hard;
            sold.Science += found->second.Science;
            for (const auto& [id, amount] : found->second.Lootboxes) sold.Lootboxes[id] += amount;
        }
    }
    return offers;
}

// The protocol's number of each membership status, by the name its store product is keyed with.
std::map<std::string, std::int32_t> ReadStatusNumbers(const std::filesystem::path& folder) {
    // The position in this list is the row's Type, so the order must not change: Type 3 is "Gold".
    // The names must match the product keys that Load looks up for subscriptions.
    constexpr std::string_view TypeNames[] = {"SilverTrial", "Standart", "Silver", "Gold", "Platinum", "WeeklySilver"};
    std::map<std::string, std::int32_t> numbers;
    for (const json::Json& row : Array(ReadTable(folder, "statuses"), "_statuses")) {
        const auto type = Value<std::int32_t>(row, "Type");
        // Tested before the list is indexed; a row with an unknown Type is skipped, not refused.
        // An absent Type reads as 0 and counts as the first name.
        if (type < 0 || type >= static_cast<std::int32_t>(std::size(TypeNames))) continue;
        numbers.emplace(std::string(TypeNames[type]), Value<std::int32_t>(row, "Id"));
    }
    return numbers;
}

}  // namespace

const QuestDefinition* ContentPack::FindDailyTask(std::string_view key) const { return FindByKey(DailyTasks, key); }
const QuestDefinition* ContentPack::FindAchievement(std::string_view key) const { return FindByKey(Achievements, key); }
const ExchangeDefinition* ContentPack::FindExchange(std::string_view key) const { return FindByKey(Exchanges, key); }

// Null means the id is not in the pack. Load itself relies on this to drop unknown lootboxes from
// offers, so Lootboxes must be filled before the store products are.
const LootboxKind* ContentPack::FindLootbox(std::int32_t id) const {
    for (const LootboxKind& kind : Lootboxes) {
        if (kind.Id == id) return &kind;
    }
    return nullptr;
}

const CardKind* ContentPack::FindCard(std::int32_t id) const {
    for (const CardKind& kind : Cards) {
        if (kind.Id == id) return &kind;
    }
    return nullptr;
}

const SpinKind* ContentPack::FindSpin(std::int32_t type) const {
    for (const SpinKind& kind : Spins) {
        if (kind.SpinType == type) return &kind;
    }
    return nullptr;
}

// Zero stands for "none found yet" as well as for the result when no lootbox has a price. Free
// lootboxes are passed over: prices 0, 300 and 120 give 120.
std::int64_t ContentPack::CheapestLootboxPrice() const {
    std::int64_t cheapest = 0;
    for (const LootboxKind& kind : Lootboxes) {
        if (kind.Price > 0 && (cheapest == 0 || kind.Price < cheapest)) cheapest = kind.Price;
    }
    return cheapest;
}

ContentPack ContentPack::Load(const std::filesystem::path& folder) {
    ContentPack pack;
    for (const auto& [type, name] : ConfigTables) {
        // The text is written again from the parsed document, not copied from the file, so a
        // malformed table fails here at the start and not when it is served.
        pack.Configs.push_back({static_cast<std::int32_t>(type), json::Dump(ReadTable(folder, name))});
    }
    try {
        for (const json::Json& row : Array(ReadTable(folder, "lootbox_settings_config"), "lootboxSettingsVo")) {
            LootboxKind kind;
            kind.Id = Value<std::int32_t>(row, "Id");
            kind.Price = Value<std::int64_t>(row, "Price");
            kind.Cooldown = Value<std::int64_t>(row, "Cooldown");
            kind.MaxAvailable = Value<std::int32_t>(row, "MaxAvailable");
            // Without Rewards or ScienceReward an empty object takes its place, so the science
            // range reads as 0 to 0 and the reward lists stay empty.
            const json::Json rewards = row.value("Rewards", json::Json::object());
            const json::Json science = rewards.value("ScienceReward", json::Json::object());
            kind.ScienceMin = Value<std::int64_t>(science, "ScienceMin");
            kind.ScienceMax = Value<std::int64_t>(science, "ScienceMax");
            for (const json::Json& hard : Array(rewards, "ValtorRewards")) {
                kind.HardRewards.push_back({Value<std::int64_t>(hard, "Amount"), Value<double>(hard, "Weight")});
            }
            for (const json::Json& card : Array(rewards, "CardRewards")) {
                kind.Cards.push_back({Value<std::int32_t>(card, "Rarity"), Value<std::int32_t>(card, "ObligatoryAmount"),
                                      Value<std::int32_t>(card, "AdditionalAmount"),
                                      Value<double>(card, "AdditionalDropProbability"),
                                      Value<std::int32_t>(card, "DropAmountMin"), Value<std::int32_t>(card, "DropAmountMax")});
            }
            pack.Lootboxes.push_back(std::move(kind));
        }
        for (const json::Json& row : Array(ReadTable(folder, "cards_settings_config"), "cardSettingsVos")) {
            pack.Cards.push_back({Value<std::int32_t>(row, "Id"), Value<std::int32_t>(row, "Rarity"),
                                  Value<std::int32_t>(row, "MaxLevel")});
        }
        for (const json::Json& row : Array(ReadTable(folder, "cards_upgrade_config"), "cardUpgradeVos")) {
            CardLevelCost cost;
            cost.Experience = Value<std::int32_t>(row, "Experience");
            for (const json::Json& rarity : Array(row, "Rarities")) {
                cost.ScienceByRarity[Value<std::int32_t>(rarity, "Rarity")] = Value<std::int64_t>(rarity, "Science");
            }
            // Assignment lets a later row of the same level replace the earlier one whole,
            // including its science costs, unlike the emplace calls elsewhere, which keep the
            // first.
            pack.CardLevels[Value<std::int32_t>(row, "Level")] = std::move(cost);
        }
        for (const json::Json& row : Array(ReadTable(folder, "science_exchange_config"), "_scienceExchangeVos")) {
            pack.SciencePacks[Value<std::string>(row, "Key")] = {Value<std::int64_t>(row, "Price"),
                                                                 Value<std::int64_t>(row, "ScienceReward")};
        }
        // Prices are decimal text; type 1 is the hard currency.
        for (const json::Json& item : Array(ReadTable(folder, "items_config"), "_array")) {
            for (const json::Json& price : Array(item, "Prices")) {
                if (Value<std::int32_t>(price, "Type") == 1) {
                    // Just the price is kept, without the item it belongs to. A text that doesn't
                    // start with a number makes stoll throw and ends the load.
                    pack.UnitHardPrices.insert(std::stoll(Value<std::string>(price, "Value")));
                }
            }
        }
        const json::Json bonuses = ReadTable(folder, "gameplay_bonuses_config").value("bonuses", json::Json::object());
        // All the skill keys get an entry even when the table lacks the bonus; its price is then
        // 0.
        pack.SkillPrices["speedboost"] = bonuses.value("SpeedBonus", json::Json::object()).value("Price", 0);
        pack.SkillPrices["freeupgrade"] = bonuses.value("UnitFreeUpgradeBonus", json::Json::object()).value("Price", 0);
        pack.SkillPrices["mewbonus"] = bonuses.value("MewBonus", json::Json::object()).value("Price", 0);
        pack.SkillPrices["offlineearning"] =
            ReadTable(folder, "offline_earning_config").value("offlineEarning", json::Json::object()).value("HardCost", 0);
        for (const json::Json& row : Array(ReadTable(folder, "spin_settings_config"), "Settings")) {
            SpinKind spin;
            spin.SpinType = Value<std::int32_t>(row, "SpinType");
            spin.Price = Value<std::int64_t>(row, "SpinPrice");
            spin.AdsMax = Value<std::int32_t>(row, "AdsMax");
            for (const json::Json& reward : Array(row, "Rewards")) {
                // The wheel leaves unavailable rewards off its sectors, so they are never drawn.
                if (!Value<bool>(reward, "IsAvailable", true)) continue;
                // Chances are kept as stored and not rescaled: with 50, 30 and an unavailable 20,
                // the list holds 50 and 30, a sum of 80. A reward without an IsAvailable member
                // counts as available.
                spin.Rewards.push_back({Value<std::string>(reward, "Key"), Value<std::int32_t>(reward, "RewardType"),
                                        Value<std::int64_t>(reward, "Amount"), Value<double>(reward, "Chance")});
            }
            pack.Spins.push_back(std::move(spin));
        }
        for (const json::Json& row : Array(ReadTable(folder, "offer_settings_config"), "offerSettingsVo")) {
            pack.OfferKeys.insert(Value<std::string>(row, "Key"));
        }
        {
            // PlatformSocial Android; the server sells what the Android build lists.
            constexpr std::int32_t Android = 3;
            const json::Json inApps = ReadTable(folder, "inapp_config");
            std::map<std::string, std::int64_t> rewards;
            for (const json::Json& item : Array(inApps, "_inappItems")) {
                // The platform test has to come before the emplace, which keeps the first row of
                // an id: otherwise another platform's row with the same id could take its place.
                if (Value<std::int32_t>(item, "Platform") != Android) continue;
                rewards.emplace(Value<std::string>(item, "ProductId"), Value<std::int64_t>(item, "Reward"));
            }
            const OfferRewards offers = ReadOfferRewards(folder);
            const std::map<std::string, std::int32_t> statuses = ReadStatusNumbers(folder);
            for (const json::Json& product : Array(inApps, "_products")) {
                if (Value<std::int32_t>(product, "Platform") != Android) continue;
                const auto id = Value<std::string>(product, "ProductId");
                if (id.empty()) continue;
                const auto resolver = Value<std::string>(product, "Resolver");
                const auto key = Value<std::string>(product, "ProductKey");
                StoreProduct sold;
                if (resolver == "Consumable") {
                    const auto reward = rewards.find(id);
                    // A consumable without an item row is still sold, with no hard currency; a
                    // negative reward counts as 0.
                    if (reward != rewards.end()) sold.Hard = std::max<std::int64_t>(reward->second, 0);
                } else if (resolver == "NonConsumable") {
                    const auto offer = offers.find(key);
                    // This is a copy, so removing lootboxes from it below leaves the offer intact
                    // for another product with the same key.
                    if (offer != offers.end()) sold = offer->second;
                    // Maps the offer key to the store id, the opposite direction to StoreProducts,
                    // and is recorded even when the offer table has no such key.
                    pack.OfferProducts.emplace(key, id);
                    // Only a lootbox the server knows can be opened here.
                    std::erase_if(sold.Lootboxes, [&](const auto& box) { return pack.FindLootbox(box.first) == nullptr; });
                } else if (resolver == "Subscription") {
                    const auto status = statuses.find(key);
                    if (status != statuses.end()) sold.Membership = status->second;
                }
                // Reached for any resolver, so a product with an unknown one, or with a key that
                // matched nothing, is still listed but gives nothing.
                pack.StoreProducts.emplace(id, sold);
            }
        }
        const json::Json jackpot = ReadTable(folder, "jackpot_config").value("_jackpotVo", json::Json::object());
        pack.Jackpot.Probability = Value<double>(jackpot, "Probability");
        pack.Jackpot.StartPool = Value<std::int64_t>(jackpot, "StartPool");
        pack.Jackpot.PurchasePercent = Value<std::int32_t>(jackpot, "PurchasePercent");
        pack.Jackpot.WinnersQuantity = Value<std::int32_t>(jackpot, "WinnersQuantity");
        pack.ClientVersion = Value<std::int32_t>(ReadTable(folder, "version_config"), "Version");
        // The number of rows serves as the last location, so the rows' own content is not looked
        // at; an absent list gives 0.
        pack.LastLocation = static_cast<std::int32_t>(Array(ReadTable(folder, "level_locations_config"), "_locations").size());
        // These tables sit in a subfolder of the content folder, and none of them is among the
        // config documents.
        const std::filesystem::path own = folder / "local-backend";
        pack.DailyTasks = ReadQuests(own, "daily_tasks", "_tasks");
        pack.Achievements = ReadQuests(own, "achievements", "_achievements");
        for (const json::Json& row : Array(ReadTable(own, "exchanges"), "_exchanges")) {
            pack.Exchanges.push_back({Value<std::string>(row, "Key"), Value<std::int32_t>(row, "SciencePrice"),
                                      Value<std::int32_t>(row, "TimesPerDay"), Value<std::int32_t>(row, "HardReward")});
        }
    } catch (const json::Json::exception& error) {
        // Handles conversion errors from all the tables above, so the message can't name the file.
        // The runtime_errors of ReadTable, ReadQuests and DecimalValue are not of this type and
        // pass through with their paths.
        throw std::runtime_error(std::string("[ContentPack] A table has a value of the wrong kind: ") + error.what());
    }
    return pack;
}

}  // namespace tindrel::localbackend
