#include "economy/track/UnitUsable.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

UnitUsable::UnitUsable(std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<PlayerProfile> profile,
                       std::shared_ptr<ISoundsPoolManager> soundsPoolManager)
    : _incomeManager(std::move(incomeManager)),
      _profile(std::move(profile)),
      _soundsPoolManager(std::move(soundsPoolManager)) {}

void UnitUsable::Use(const std::shared_ptr<Item>& item) {
    auto unit = std::dynamic_pointer_cast<Unit>(item);
    if (!unit) throw core::InvalidCastException("[UnitUsable] The item is not a unit");
    if (_incomeManager->Contain(*_profile, *unit)) {
        unit->IsWorking = false;
        _incomeManager->Remove(*_profile, *unit);
        return;
    }
    if (!_incomeManager->IsFree(*_profile)) return;
    unit->IsWorking = true;
    _incomeManager->Add(*_profile, unit);
    _soundsPoolManager->PlaySound("TrackUnit", false);
}

}  // namespace tindrel
