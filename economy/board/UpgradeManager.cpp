/*
 * Replaces units and boxes with higher-level ones, taking each target model from the items table.
 * A unit is never altered in place: the old one leaves the profile and a freshly created one joins
 * it, whereas a box stays the same object with a new model id. UpgradeItem does not test
 * IsUpgradable itself, so that check belongs to the caller.
 */
#include "economy/board/UpgradeManager.h"

#include <utility>

namespace tindrel {

UpgradeManager::UpgradeManager(std::shared_ptr<ItemsDatabase> itemsDatabase,
                               std::shared_ptr<IProfileManager> profileManager,
                               std::shared_ptr<IUnitFactory> unitFactory)
    : _itemsDatabase(std::move(itemsDatabase)),
      _profileManager(std::move(profileManager)),
      _unitFactory(std::move(unitFactory)) {}

bool UpgradeManager::IsUpgradable(const Unit& a, const Unit& b) const {
    if (a.Model->Level != b.Model->Level) return false;
    if (a.IsWorking || b.IsWorking) return false;
    // Strictly below the top: with a highest level of 10, two units of level 9 may merge, two of
    // level 10 may not.
    return a.Model->Level < _itemsDatabase->GetMaxLevel();
}

std::shared_ptr<Unit> UpgradeManager::UpgradeItem(PlayerProfile& profile, const std::shared_ptr<Unit>& a,
                                                  const std::shared_ptr<Unit>& b) {
    // Looked up first: a missing model leaves both units where they are.
    const auto model = _itemsDatabase->GetByLevel(a->Model->Level + 1);
    _profileManager->RemoveItem(profile, a);
    _profileManager->RemoveItem(profile, b);
    auto unit = _unitFactory->Create(model);
    _profileManager->AddItem(profile, unit);
    return unit;
}

std::shared_ptr<Unit> UpgradeManager::UpgradeLevelItem(PlayerProfile& profile, const std::shared_ptr<Unit>& unit) {
    const auto model = _itemsDatabase->GetByLevel(unit->Model->UpgradeLevel);
    _profileManager->RemoveItem(profile, unit);
    auto upgraded = _unitFactory->Create(model);
    _profileManager->AddItem(profile, upgraded);
    return upgraded;
}

void UpgradeManager::UpgradeLevelBox(Box& box, int32_t levelCount) {
    const int32_t level = _itemsDatabase->Get(box.UnitModelId)->Level + levelCount;
    // All or nothing: with a highest level of 10, a level 8 box raised by 3 would reach 11, so it
    // stays at 8.
    if (level > _itemsDatabase->GetMaxLevel()) return;
    box.UnitModelId = _itemsDatabase->GetByLevel(level)->Id;
}

}  // namespace tindrel
