// The configs the backend sends at start, as the game scene reads them: a text
// stored under its config type, turned into a new table (or, for the server
// settings, a plain record) by the remote-configs service. The input is the type
// number, a colon and the text ("17:{...}"); an input without that prefix, or with
// a number that replaces nothing, is read as the text of the type its first byte
// picks. A refused text is fine (the built-in table stays); a crash is not.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/configs/RemoteConfigsRepository.h"
#include "foundation/configs/RemoteConfigsService.h"
#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/content/economy/AuraDatabase.h"
#include "foundation/content/economy/ChestsDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/settings/ShopCategoryDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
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

// Each downloaded skill level is also turned into its typed variables, as the
// skill strategies will ask for them.
void BuildVariables(SkillsVariablesDatabase& table) {
    std::size_t index = 0;
    for (const SkillVariablesVo& row : table.Variables()) {
        try {
            switch (index++ % 3) {
                case 0: table.Get<DurationShape>(row.SkillId(), row.Level()); break;
                case 1: table.Get<DropBoxShape>(row.SkillId(), row.Level()); break;
                default: table.Get<CurrencyShape>(row.SkillId(), row.Level()); break;
            }
        } catch (const std::exception&) {
            // A value that does not fit its field, or one level asked as two shapes.
        }
    }
}

void Read(const RemoteConfigsService& service, EConfigType type) {
    switch (type) {
        case EConfigType::Auras: service.GetScriptableConfig<AuraDatabase>(type); break;
        case EConfigType::GameSettings: service.GetScriptableConfig<GameSettingsDatabase>(type); break;
        case EConfigType::Leaderboard: service.GetScriptableConfig<LeaderboardSettingDatabase>(type); break;
        case EConfigType::MergeBonus: service.GetScriptableConfig<GameplayBonusesDatabase>(type); break;
        case EConfigType::MergeChest: service.GetScriptableConfig<ChestsDatabase>(type); break;
        case EConfigType::OfflineEarning: service.GetScriptableConfig<OfflineEarningDatabase>(type); break;
        case EConfigType::Valtor: service.GetConfig<ServerSettingDatabase>(type); break;
        case EConfigType::OfferSettings: service.GetScriptableConfig<OfferSettingsDatabase>(type); break;
        case EConfigType::ShopCategories: service.GetScriptableConfig<ShopCategoryDatabase>(type); break;
        case EConfigType::LootboxSettings: service.GetScriptableConfig<LootboxSettingsDatabase>(type); break;
        case EConfigType::CardsSettings: service.GetScriptableConfig<CardSettingsDatabase>(type); break;
        case EConfigType::Skills: service.GetScriptableConfig<SkillsDatabase>(type); break;
        case EConfigType::SkillVariables:
            if (auto table = service.GetScriptableConfig<SkillsVariablesDatabase>(type)) BuildVariables(*table);
            break;
        case EConfigType::SciencePurchases: service.GetScriptableConfig<ScienceExchangeDatabase>(type); break;
        case EConfigType::DependentOffers: service.GetScriptableConfig<DependentOffersDatabase>(type); break;
        default: break;
    }
}

// The types whose text replaces something (the in-app products belong to monetisation).
constexpr EConfigType kReplaceable[] = {
    EConfigType::Auras,         EConfigType::GameSettings,     EConfigType::Leaderboard,     EConfigType::MergeBonus,
    EConfigType::MergeChest,    EConfigType::OfflineEarning,   EConfigType::Valtor,          EConfigType::OfferSettings,
    EConfigType::ShopCategories, EConfigType::LootboxSettings, EConfigType::CardsSettings,   EConfigType::Skills,
    EConfigType::SkillVariables, EConfigType::SciencePurchases, EConfigType::DependentOffers,
};

bool IsReplaceable(int number) {
    for (EConfigType type : kReplaceable) {
        if (static_cast<int>(type) == number) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);

    EConfigType type = kReplaceable[data[0] % std::size(kReplaceable)];
    std::size_t digits = 0;
    int number = 0;
    while (digits < input.size() && digits < 2 && input[digits] >= '0' && input[digits] <= '9') {
        number = number * 10 + (input[digits] - '0');
        ++digits;
    }
    if (digits > 0 && digits < input.size() && input[digits] == ':' && IsReplaceable(number)) {
        type = static_cast<EConfigType>(number);
        input.remove_prefix(digits + 1);
    }

    auto repository = std::make_shared<RemoteConfigsRepository>();
    repository->Replace(static_cast<int32_t>(type), std::string(input));
    const RemoteConfigsService service(repository);
    try {
        Read(service, type);
    } catch (const std::exception&) {
        // Refused: the game scene keeps its built-in table and logs why.
    }
    return 0;
}
