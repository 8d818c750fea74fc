#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

// The one place units enter or leave the player profile, shop purchases are
// counted, and units, boxes and purchase counts are cleared for a progress reset.
// Every operation but the first takes the profile it works on.
//
// The profile rebuild at load calls only the first AddItem, so its stand-ins
// implement only that; the other operations refuse to run unless overridden.
// The economy's manager overrides every one.
class IProfileManager {
public:
    virtual ~IProfileManager() = default;

    // Appends the unit to the project's own profile.
    virtual void AddItem(std::shared_ptr<Unit> unit) = 0;

    // Appends the unit to Units.
    virtual void AddItem(PlayerProfile& /*profile*/, std::shared_ptr<Unit> /*unit*/) { throw NotProvided("AddItem"); }
    // Removes that instance from Units (its first occurrence); nothing when absent.
    virtual void RemoveItem(PlayerProfile& /*profile*/, const std::shared_ptr<Unit>& /*unit*/) {
        throw NotProvided("RemoveItem");
    }
    // AddItem, then CountBuyedItem with the unit's model id.
    virtual void BuyItem(PlayerProfile& /*profile*/, std::shared_ptr<Unit> /*unit*/) { throw NotProvided("BuyItem"); }
    // One more purchase of the model id in BoughtItems (a new entry of 1 when none).
    virtual void CountBuyedItem(PlayerProfile& /*profile*/, int32_t /*id*/) { throw NotProvided("CountBuyedItem"); }
    // The highest model level among all units, on the board and on the track; 1 without units.
    virtual int32_t GetMaxHangarUnitLevel(const PlayerProfile& /*profile*/) {
        throw NotProvided("GetMaxHangarUnitLevel");
    }
    // Empties Units and WorkingUnits.
    virtual void ClearUnits(PlayerProfile& /*profile*/) { throw NotProvided("ClearUnits"); }
    // Empties Boxes and BoxesQueue.
    virtual void ClearBoxes(PlayerProfile& /*profile*/) { throw NotProvided("ClearBoxes"); }
    // Empties BoughtItems.
    virtual void ClearBuyedItems(PlayerProfile& /*profile*/) { throw NotProvided("ClearBuyedItems"); }

private:
    static core::NotImplementedException NotProvided(const char* operation) {
        return core::NotImplementedException(std::string("[IProfileManager] ") + operation + " is not provided");
    }
};

}  // namespace tindrel
