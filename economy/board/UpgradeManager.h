#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/items/Box.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The merge rule: which two units may merge and how they become one.
class UpgradeManager {
public:
    using Deps = di::Inject<ItemsDatabase, IProfileManager, IUnitFactory>;

    UpgradeManager(std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<IProfileManager> profileManager,
                   std::shared_ptr<IUnitFactory> unitFactory);

    // Equal levels, neither on the track, below the highest level of the table.
    bool IsUpgradable(const Unit& a, const Unit& b) const;
    // Both units leave the profile; a new unit of the next level joins it. Hangars are not touched.
    std::shared_ptr<Unit> UpgradeItem(PlayerProfile& profile, const std::shared_ptr<Unit>& a,
                                      const std::shared_ptr<Unit>& b);
    // The unit is replaced by one of its model's UpgradeLevel.
    std::shared_ptr<Unit> UpgradeLevelItem(PlayerProfile& profile, const std::shared_ptr<Unit>& unit);
    // Raises the box's model by levelCount levels when that stays within the table.
    void UpgradeLevelBox(Box& box, int32_t levelCount);

private:
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<IUnitFactory> _unitFactory;
};

}  // namespace tindrel
