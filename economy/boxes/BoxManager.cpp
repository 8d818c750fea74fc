/*
 * Picks the unit model of a dropped box and adds new boxes to the profile's queue. The overload
 * without a model id draws one through GetDropModelId and passes it to the other, so both share
 * one way in. AddBox only records a box as placed and leaves the queue alone.
 */
#include "economy/boxes/BoxManager.h"

#include <utility>

namespace tindrel {

BoxManager::BoxManager(std::shared_ptr<IBoxFactory> boxFactory, std::shared_ptr<BoxesSettings> boxesSettings,
                       std::shared_ptr<BoxesChances> boxesChances, std::shared_ptr<core::IRandom> random)
    : _boxFactory(std::move(boxFactory)),
      _boxesSettings(std::move(boxesSettings)),
      _boxesChances(std::move(boxesChances)),
      _random(std::move(random)) {}

int32_t BoxManager::GetDropModelId(const PlayerProfile& profile, BoxType type) {
    const int32_t level = profile.MaxUnitLevel;
    const int32_t base = _boxesSettings->GetBox(level).DropBox;
    const BoxChanceVo& chance = _boxesChances->GetBoxChance(type);
    const float r = _random->Value();
    // With a base of 5 and a high step of 2, the candidate is 7: kept when the highest level is 8,
    // but at 7 it falls back to 5.
    const int32_t candidate = base + (r <= chance.HighBoxChance ? chance.HighBoxLevel : chance.LowBoxLevel);
    // A drop never carries the highest level reached, unless the table's base does.
    return candidate < level ? candidate : base;
}

std::shared_ptr<Box> BoxManager::AddBoxQueue(PlayerProfile& profile, BoxType type) {
    return AddBoxQueue(profile, GetDropModelId(profile, type), type);
}

std::shared_ptr<Box> BoxManager::AddBoxQueue(PlayerProfile& profile, int32_t unitModelId, BoxType type) {
    auto box = _boxFactory->Create(unitModelId, type);
    // BoxsService reacts to the count change, so the box may already have left the queue when this
    // returns.
    profile.BoxesQueue.Add(box);
    return box;
}

void BoxManager::AddBox(PlayerProfile& profile, std::shared_ptr<Box> box) { profile.Boxes.push_back(std::move(box)); }

}  // namespace tindrel
