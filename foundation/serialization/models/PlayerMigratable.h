#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/items/BoughtItemState.h"
#include "foundation/items/BoxState.h"
#include "foundation/items/HangarState.h"
#include "foundation/items/UnitState.h"
#include "foundation/items/WorkingUnitState.h"
#include "foundation/profile/CardState.h"
#include "foundation/profile/LootboxState.h"
#include "foundation/serialization/Migratable.h"
#include "foundation/serialization/models/CurrencyStateJson.h"
#include "foundation/serialization/models/SkillState.h"

namespace tindrel {

// The player's save document, version 3. Member names are the stored ones,
// misspellings included: every earlier save and the backend's copy use them.
struct PlayerMigratable : Migratable {
    std::vector<Serialization::Models::UnitState> Units;
    std::vector<Serialization::Models::BoxState> Boxs;
    std::vector<Serialization::Models::BoxState> BoxsQueue;
    std::vector<Serialization::Models::WorkingUnitState> WorkingUnits;
    std::vector<Serialization::Models::CurrencyState> Currencies;
    std::vector<Serialization::Models::BoughtItemState> BuyedItems;
    std::vector<Serialization::Models::HangarState> Hangars;
    std::vector<Serialization::Models::SkillState> Skills;
    std::vector<Serialization::Models::CardState> ActiveCoaches;
    std::vector<Serialization::Models::LootboxState> AvailableLootboses;
    int64_t Experience = 0;
    int32_t BuyedPlaces = 0;
    int32_t Level = 0;
    // Always 1; the backend owns the location level.
    int32_t LocationLevel = 1;
    int32_t MaxUnitLevel = 0;
    // Arbitrary-size integer as decimal text.
    std::string TotalEarningSoftCurrency = "0";
    // Server time of the save, in milliseconds: which of the local and the
    // backend's copy is newer. Absent (0) from documents written before it was
    // kept, and while the server clock has not answered yet.
    int64_t SavedAt = 0;

    // Refuses a whole-number text (the total, a currency's value) that is not
    // one, so a broken document fails as it is read, before it is written back,
    // instead of at every game-scene start.
    void OnAfterRead() const;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<Migratable>(), json::Field("Units", &PlayerMigratable::Units),
                            json::Field("Boxs", &PlayerMigratable::Boxs),
                            json::Field("BoxsQueue", &PlayerMigratable::BoxsQueue),
                            json::Field("WorkingUnits", &PlayerMigratable::WorkingUnits),
                            json::Field("Currencies", &PlayerMigratable::Currencies),
                            json::Field("BuyedItems", &PlayerMigratable::BuyedItems),
                            json::Field("Hangars", &PlayerMigratable::Hangars),
                            json::Field("Skills", &PlayerMigratable::Skills),
                            json::Field("ActiveCoaches", &PlayerMigratable::ActiveCoaches),
                            json::Field("AvailableLootboses", &PlayerMigratable::AvailableLootboses),
                            json::Field("Experience", &PlayerMigratable::Experience),
                            json::Field("BuyedPlaces", &PlayerMigratable::BuyedPlaces),
                            json::Field("Level", &PlayerMigratable::Level),
                            json::Field("LocationLevel", &PlayerMigratable::LocationLevel),
                            json::Field("MaxUnitLevel", &PlayerMigratable::MaxUnitLevel),
                            json::Field("TotalEarningSoftCurrency", &PlayerMigratable::TotalEarningSoftCurrency),
                            json::Field("SavedAt", &PlayerMigratable::SavedAt));
    }
};

}  // namespace tindrel
