/*
 * Resets a profile in place to new-game values, and builds partial copies whose units are separate
 * from the source's.
 */
#include "foundation/profile/PlayerProfile.h"

#include "foundation/items/ItemLists.h"

namespace tindrel {

void PlayerProfile::ResetPlayerProfile() {
    Units.clear();
    Boxes.clear();
    BoxesQueue.Clear();
    WorkingUnits.Clear();
    Currencies.clear();
    BoughtItems.Clear();
    Hangars.clear();
    Coaches.clear();
    Lootboxes.clear();
    Experience = 0;
    // A new game starts at level 1, whereas a newly constructed profile holds 0 in both level
    // fields.
    Level = 1;
    MaxUnitLevel = 1;
    BoughtPlaces = 0;
    TotalEarningSoftCurrency = 0;
    ReferralCode = 0;
    ReferralLink.clear();
}

std::unique_ptr<PlayerProfile> PlayerProfile::Clone() const {
    auto clone = std::make_unique<PlayerProfile>();
    clone->Units.reserve(Units.size());
    // Units are cloned first because the working units below are matched against the clone's list.
    for (const auto& unit : Units) {
        clone->Units.push_back(std::make_shared<Unit>(unit->Id, unit->Model, unit->IsBoosted.Value()));
    }
    // A working unit must stand on the clone's own unit: sharing the source's
    // would let a change on one profile's track show up in the other.
    for (const auto& working : WorkingUnits) {
        // Stays null when the source's working unit has no unit.
        std::shared_ptr<Unit> unit;
        if (working->Unit) {
            // A negative index means no match in the clone's list; the working unit then gets a
            // new unit of its own, which is not added to Units.
            const int index = IndexOfItem(clone->Units, *working->Unit);
            unit = index >= 0 ? clone->Units[static_cast<size_t>(index)]
                              : std::make_shared<Unit>(working->Unit->Id, working->Unit->Model,
                                                       working->Unit->IsBoosted.Value());
        }
        clone->WorkingUnits.Add(std::make_shared<WorkingUnit>(std::move(unit), working->Progress));
    }
    clone->Currencies = Currencies;
    return clone;
}

}  // namespace tindrel
