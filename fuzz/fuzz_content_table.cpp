// Every content table as it is built from JSON text: the data assets of the
// content folder and the configs the backend sends at start share one reader, so
// one target serves both. A refused text is fine (the built-in table stays, or the
// start fails naming the asset); a crash, a hang or undefined behaviour is not.
//
// The input is the table's export name, a colon and the text
// ("auras_config:{...}"); without a known name, byte 0 picks the table and the
// rest is its text.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "foundation/content/ContentLoader.h"
#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/CardStyleDatabase.h"
#include "foundation/content/cards/CardsUpgradeDatabase.h"
#include "foundation/content/cards/CoachTimersDatabase.h"
#include "foundation/content/cards/JackpotDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/LootboxesStyleDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/content/economy/AuraDatabase.h"
#include "foundation/content/economy/BoxesChances.h"
#include "foundation/content/economy/BoxesSettings.h"
#include "foundation/content/economy/ChestsDatabase.h"
#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelLocationSettingsDatabase.h"
#include "foundation/content/economy/LevelLocationsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/economy/UnitExperienceDatabase.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/DynamicLinkSettings.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/settings/ShopCategoryDatabase.h"
#include "foundation/content/settings/ShopIconsDatabase.h"
#include "foundation/content/settings/SoundsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/settings/SurveySettingsDatabase.h"
#include "foundation/content/settings/TesterDeviceIdDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/content/skills/BonusPowerDatabase.h"
#include "foundation/content/skills/DefaultParametersDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/content/skills/ValtorValuesDatabase.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"

namespace {

using namespace tindrel;

// Shaped like the skill strategies' variable records: numbers arrive as text.
struct DurationShape {
    int64_t Duration = 0;
    int64_t MaxDuration = 0;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Duration", &DurationShape::Duration, json::AcceptText),
                            json::Field("MaxDuration", &DurationShape::MaxDuration, json::AcceptText));
    }
};

struct DropBoxShape {
    std::string BoxType;
    int32_t Amount = 0;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("BoxType", &DropBoxShape::BoxType),
                            json::Field("Amount", &DropBoxShape::Amount, json::AcceptText));
    }
};

struct CurrencyShape {
    int32_t CurrencyType = 0;
    int32_t Amount = 0;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CurrencyType", &CurrencyShape::CurrencyType, json::AcceptText),
                            json::Field("Amount", &CurrencyShape::Amount, json::AcceptText));
    }
};

template <class Table>
void ReadTable(std::string_view text) {
    ContentLoader::Read<Table>(text);
}

// Each skill level is also turned into its typed variables, as the skill
// strategies will ask for them.
void ReadSkillVariables(std::string_view text) {
    const auto table = ContentLoader::Read<SkillsVariablesDatabase>(text);
    std::size_t index = 0;
    for (const SkillVariablesVo& row : table->Variables()) {
        try {
            switch (index++ % 3) {
                case 0: table->Get<DurationShape>(row.SkillId(), row.Level()); break;
                case 1: table->Get<DropBoxShape>(row.SkillId(), row.Level()); break;
                default: table->Get<CurrencyShape>(row.SkillId(), row.Level()); break;
            }
        } catch (const std::exception&) {
            // A value that does not fit its field, or one level asked as two shapes.
        }
    }
}

struct TableEntry {
    std::string_view Name;
    void (*Read)(std::string_view text);
};

template <class Table>
constexpr TableEntry Entry() {
    return {Table::TableName, &ReadTable<Table>};
}

constexpr TableEntry kTables[] = {
    Entry<CardSettingsDatabase>(),
    Entry<CardStyleDatabase>(),
    Entry<CardsUpgradeDatabase>(),
    Entry<CoachTimersDatabase>(),
    Entry<JackpotDatabase>(),
    Entry<LootboxSettingsDatabase>(),
    Entry<LootboxesStyleDatabase>(),
    Entry<ScienceExchangeDatabase>(),
    Entry<InAppDatabase>(),
    Entry<AuraDatabase>(),
    Entry<BoxesChances>(),
    Entry<BoxesSettings>(),
    Entry<ChestsDatabase>(),
    Entry<GameContentDatabase>(),
    Entry<HangarsSettings>(),
    Entry<IncomeSettings>(),
    Entry<ItemsDatabase>(),
    Entry<LevelLocationSettingsDatabase>(),
    Entry<LevelLocationsDatabase>(),
    Entry<LevelsDatabase>(),
    Entry<OfflineEarningDatabase>(),
    Entry<ShopDatabase>(),
    Entry<SpriteUnitsDatabase>(),
    Entry<UnitExperienceDatabase>(),
    Entry<DependentOffersDatabase>(),
    Entry<OfferSettingsDatabase>(),
    Entry<DynamicLinkSettings>(),
    Entry<GamePlaySettings>(),
    Entry<GameSettingsDatabase>(),
    Entry<IconsDatabase>(),
    Entry<LeaderboardSettingDatabase>(),
    Entry<ShopCategoryDatabase>(),
    Entry<ShopIconsDatabase>(),
    Entry<SoundsDatabase>(),
    Entry<SpinRewardsDatabase>(),
    Entry<SurveySettingsDatabase>(),
    Entry<TesterDeviceIdDatabase>(),
    Entry<UrlSettings>(),
    Entry<VersionSetting>(),
    Entry<BonusPowerDatabase>(),
    Entry<DefaultParametersDatabase>(),
    Entry<GameplayBonusesDatabase>(),
    Entry<SkillsDatabase>(),
    Entry<StatusGameplayBonusesDatabase>(),
    Entry<StatusesDatabase>(),
    Entry<StatusesMembershipDatabase>(),
    Entry<StatusesMembershipViewDatabase>(),
    Entry<ValtorValuesDatabase>(),
    {SkillsVariablesDatabase::TableName, &ReadSkillVariables},
    // Only ever downloaded: the record has no asset and so no export name.
    {"server_settings", &ReadTable<ServerSettingDatabase>},
};

const TableEntry& PickTable(std::string_view& input) {
    if (const auto colon = input.find(':'); colon != std::string_view::npos) {
        const std::string_view name = input.substr(0, colon);
        for (const TableEntry& table : kTables) {
            if (table.Name == name) {
                input.remove_prefix(colon + 1);
                return table;
            }
        }
    }
    const TableEntry& table = kTables[static_cast<unsigned char>(input.front()) % std::size(kTables)];
    input.remove_prefix(1);
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const TableEntry& table = PickTable(input);
    try {
        table.Read(input);
    } catch (const std::exception&) {
        // Refused: the table is not built, and the caller says why.
    }
    return 0;
}
