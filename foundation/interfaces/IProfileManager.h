#pragma once

#include <cstdint>
#include <memory>

#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// The one place units enter or leave the player profile, shop purchases are
// counted, and units, boxes and purchase counts are cleared for a progress reset.
// Every operation but the first takes the profile it works on.
class IProfileManager {
public:
    virtual ~IProfileManager() = default;

    // Appends the unit to the project's own profile.
    virtual void AddItem(std::shared_ptr<Unit> unit) = 0;

    // Appends the unit to Units.
    virtual void AddItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) = 0;
    // Removes that instance from Units (its first occurrence); nothing when absent.
    virtual void RemoveItem(PlayerProfile& profile, const std::shared_ptr<Unit>& unit) = 0;
    // AddItem, then CountBuyedItem with the unit's model id.
    virtual void BuyItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) = 0;
    // One more purchase of the model id in BoughtItems (a new entry of 1 when none).
    virtual void CountBuyedItem(PlayerProfile& profile, int32_t id) = 0;
    // The highest model level among all units, on the board and on the track; 1 without units.
    virtual int32_t GetMaxHangarUnitLevel(const PlayerProfile& profile) = 0;
    // Empties Units and WorkingUnits.
    virtual void ClearUnits(PlayerProfile& profile) = 0;
    // Empties Boxes and BoxesQueue.
    virtual void ClearBoxes(PlayerProfile& profile) = 0;
    // Empties BoughtItems.
    virtual void ClearBuyedItems(PlayerProfile& profile) = 0;
};

}  // namespace tindrel
