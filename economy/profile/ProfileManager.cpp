#include "economy/profile/ProfileManager.h"

#include <algorithm>
#include <utility>

namespace tindrel {

ProfileManager::ProfileManager(std::shared_ptr<PlayerProfile> profile) : _profile(std::move(profile)) {}

void ProfileManager::AddItem(std::shared_ptr<Unit> unit) { AddItem(*_profile, std::move(unit)); }

void ProfileManager::AddItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) {
    profile.Units.push_back(std::move(unit));
}

// By instance, not by model: two units of one level are different units.
void ProfileManager::RemoveItem(PlayerProfile& profile, const std::shared_ptr<Unit>& unit) {
    auto found = std::find(profile.Units.begin(), profile.Units.end(), unit);
    if (found != profile.Units.end()) profile.Units.erase(found);
}

void ProfileManager::BuyItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) {
    const int32_t id = unit->Model->Id;
    AddItem(profile, std::move(unit));
    CountBuyedItem(profile, id);
}

// The entry is written back to its own index so that observers of the
// collection hear a replace, which is what redraws the shop's prices.
void ProfileManager::CountBuyedItem(PlayerProfile& profile, int32_t id) {
    auto& bought = profile.BoughtItems;
    for (int index = 0; index < bought.Count(); ++index) {
        std::shared_ptr<BoughtItemVo> entry = bought[index];
        if (entry->Id != id) continue;
        entry->Count += 1;
        bought.Set(index, entry);
        return;
    }
    bought.Add(std::make_shared<BoughtItemVo>(id, 1));
    const int last = bought.Count() - 1;
    bought.Set(last, bought[last]);
}

int32_t ProfileManager::GetMaxHangarUnitLevel(const PlayerProfile& profile) {
    if (profile.Units.empty()) return 1;
    int32_t level = profile.Units.front()->Model->Level;
    for (const auto& unit : profile.Units) level = std::max(level, unit->Model->Level);
    return level;
}

void ProfileManager::ClearUnits(PlayerProfile& profile) {
    profile.Units.clear();
    profile.WorkingUnits.Clear();
}

void ProfileManager::ClearBoxes(PlayerProfile& profile) {
    profile.Boxes.clear();
    profile.BoxesQueue.Clear();
}

void ProfileManager::ClearBuyedItems(PlayerProfile& profile) { profile.BoughtItems.Clear(); }

}  // namespace tindrel
