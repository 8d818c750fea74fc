/*
 * Describes the version 1 and version 2 player documents as plain records whose JsonFields lists
 * tie members to JSON names. A migration fills one of these from the old text and builds the next
 * version from it. Currencies, auras and the first bought items have their own old shapes here,
 * while units, boxes, hangars and working units use the shared Models records, so a change to
 * those also changes how old documents are read.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/items/BoughtItemState.h"
#include "foundation/items/BoxState.h"
#include "foundation/items/HangarState.h"
#include "foundation/items/UnitState.h"
#include "foundation/items/WorkingUnitState.h"
#include "foundation/serialization/Migratable.h"
#include "platform/json/EnumRange.h"
#include "platform/json/Json.h"

// The shapes of player documents written by earlier builds, read only by the
// migrations that bring them to the current document.
namespace tindrel::Serialization::Migrations {

// The currency kinds before Science existed.
enum class CurrencyType : int32_t { Soft = 0, Hard = 1, Ads = 2 };

}  // namespace tindrel::Serialization::Migrations

// Gives the JSON code the range of valid currency kinds, 0 to 2. It has to come before the records
// that use the enum, and a specialization cannot be written inside the Migrations namespace, which
// is why that namespace is closed and reopened around it.
template <>
struct tindrel::json::EnumRange<tindrel::Serialization::Migrations::CurrencyType> {
    using CurrencyType = Serialization::Migrations::CurrencyType;
    static constexpr CurrencyType First = CurrencyType::Soft;
    static constexpr CurrencyType Last = CurrencyType::Ads;
};

namespace tindrel::Serialization::Migrations {

// One currency balance. The amount is held as text, so its size is not bound by an integer type;
// it is empty, not "0", when the document leaves it out.
struct CurrencyState {
    CurrencyType Type = CurrencyType::Soft;
    std::string Value;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &CurrencyState::Type), json::Field("Value", &CurrencyState::Value));
    }
};

// A bought item as version 1 stored it, an id and a count. Version 2 uses Models::BoughtItemState
// under the same "BuyedItems" name, so the two lists are not interchangeable.
struct BuyedItemState {
    int32_t Id = 0;
    int32_t Count = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &BuyedItemState::Id), json::Field("Count", &BuyedItemState::Count));
    }
};

// Timed boosts before they became skills.
enum class AuraType : int32_t { SpeedBoost = 0, Income = 1 };

}  // namespace tindrel::Serialization::Migrations

// Any number is read: the migration stops at a kind it does not know, with
// its own message.
template <>
struct tindrel::json::EnumRange<tindrel::Serialization::Migrations::AuraType> {
    using AuraType = Serialization::Migrations::AuraType;
    // The two bounds span the whole int32_t range. The casts are well defined because the enum's
    // underlying type is fixed as int32_t, so a number such as 7 can be held although no
    // enumerator has it.
    static constexpr AuraType First = static_cast<AuraType>(std::numeric_limits<int32_t>::min());
    static constexpr AuraType Last = static_cast<AuraType>(std::numeric_limits<int32_t>::max());
};

namespace tindrel::Serialization::Migrations {

// A timed boost still running when the document was saved. Type may hold a number outside the
// enumerators, so code that switches on it needs a branch for unknown kinds.
struct AuraState {
    AuraType Type = AuraType::SpeedBoost;
    // Seconds the aura still had to run.
    float EndTime = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &AuraState::Type), json::Field("EndTime", &AuraState::EndTime));
    }
};

// The version 1 document. It has no boxes, and its total earnings are kept as raw JSON because a
// string or numeric member would fit just one of the two forms found in old texts.
struct PlayerMigratableV1Model : Migratable {
    std::vector<Models::UnitState> Units;
    std::vector<Models::WorkingUnitState> WorkingUnits;
    std::vector<CurrencyState> Currencies;
    std::vector<BuyedItemState> BuyedItems;
    std::vector<Models::HangarState> Hangars;
    std::vector<AuraState> Auras;
    int64_t Experience = 0;
    int32_t BuyedPlaces = 0;
    int32_t Level = 0;
    int32_t MaxUnitLevel = 0;
    // A decimal number, as the first builds wrote it: a JSON number or text.
    json::Json TotalSoftCurrency;

    // The names are those in saved documents, so a member may be renamed in C++ but its quoted
    // name must stay. This list hides the one inherited from Migratable; json::Base brings
    // "__version" back in.
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<Migratable>(), json::Field("Units", &PlayerMigratableV1Model::Units),
                            json::Field("WorkingUnits", &PlayerMigratableV1Model::WorkingUnits),
                            json::Field("Currencies", &PlayerMigratableV1Model::Currencies),
                            json::Field("BuyedItems", &PlayerMigratableV1Model::BuyedItems),
                            json::Field("Hangars", &PlayerMigratableV1Model::Hangars),
                            json::Field("Auras", &PlayerMigratableV1Model::Auras),
                            json::Field("Experience", &PlayerMigratableV1Model::Experience),
                            json::Field("BuyedPlaces", &PlayerMigratableV1Model::BuyedPlaces),
                            json::Field("Level", &PlayerMigratableV1Model::Level),
                            json::Field("MaxUnitLevel", &PlayerMigratableV1Model::MaxUnitLevel),
                            json::Field("TotalSoftCurrency", &PlayerMigratableV1Model::TotalSoftCurrency));
    }
};

// The version 2 document: version 1 plus the boxes and their queue, with bought items in the
// shared shape and total earnings as text. Auras are still stored here; the migration from this
// version replaces them with skills.
struct PlayerMigratableV2Model : Migratable {
    std::vector<Models::UnitState> Units;
    std::vector<Models::BoxState> Boxs;
    std::vector<Models::BoxState> BoxsQueue;
    std::vector<Models::WorkingUnitState> WorkingUnits;
    std::vector<CurrencyState> Currencies;
    std::vector<Models::BoughtItemState> BuyedItems;
    std::vector<Models::HangarState> Hangars;
    std::vector<AuraState> Auras;
    int64_t Experience = 0;
    int32_t BuyedPlaces = 0;
    int32_t Level = 0;
    int32_t MaxUnitLevel = 0;
    // Starts at "0" rather than empty, so a document without the member still carries a readable
    // number.
    std::string TotalSoftCurrency = "0";

    // A member missing from this list would be neither read nor written, so a new member needs an
    // entry here as well.
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<Migratable>(), json::Field("Units", &PlayerMigratableV2Model::Units),
                            json::Field("Boxs", &PlayerMigratableV2Model::Boxs),
                            json::Field("BoxsQueue", &PlayerMigratableV2Model::BoxsQueue),
                            json::Field("WorkingUnits", &PlayerMigratableV2Model::WorkingUnits),
                            json::Field("Currencies", &PlayerMigratableV2Model::Currencies),
                            json::Field("BuyedItems", &PlayerMigratableV2Model::BuyedItems),
                            json::Field("Hangars", &PlayerMigratableV2Model::Hangars),
                            json::Field("Auras", &PlayerMigratableV2Model::Auras),
                            json::Field("Experience", &PlayerMigratableV2Model::Experience),
                            json::Field("BuyedPlaces", &PlayerMigratableV2Model::BuyedPlaces),
                            json::Field("Level", &PlayerMigratableV2Model::Level),
                            json::Field("MaxUnitLevel", &PlayerMigratableV2Model::MaxUnitLevel),
                            json::Field("TotalSoftCurrency", &PlayerMigratableV2Model::TotalSoftCurrency));
    }
};

}  // namespace tindrel::Serialization::Migrations
