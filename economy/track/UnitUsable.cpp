/*
 * Toggles a unit on the track: one already there is taken off, another is added if a place is
 * free.
 */
#include "economy/track/UnitUsable.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

UnitUsable::UnitUsable(std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<PlayerProfile> profile,
                       std::shared_ptr<ISoundsPoolManager> soundsPoolManager)
    : _incomeManager(incomeManager), _profile(profile), _soundsPoolManager(soundsPoolManager) {}

void UnitUsable::Use(const std::shared_ptr<Item>& item) {
    auto unit = std::dynamic_pointer_cast<Unit>(item);
    if (!unit) throw core::InvalidCastException("[UnitUsable] The item is not a unit");
    // The locked pointers keep all three objects alive until Use returns, even while signals run.
    auto incomeManager = _incomeManager.lock();
    auto profile = _profile.lock();
    auto soundsPoolManager = _soundsPoolManager.lock();
    if (!incomeManager || !profile || !soundsPoolManager) {
        throw core::InvalidOperationException("[UnitUsable] The game scene that made this usable is gone");
    }
    if (incomeManager->Contain(*profile, *unit)) {
        // Set before Remove, which fires a signal, so subscribers see the new flag; adding follows
        // the same order.
        unit->IsWorking = false;
        incomeManager->Remove(*profile, *unit);
        return;
    }
    // A full track changes nothing and plays no sound.
    if (!incomeManager->IsFree(*profile)) return;
    unit->IsWorking = true;
    incomeManager->Add(*profile, unit);
    soundsPoolManager->PlaySound("TrackUnit", false);
}

}  // namespace tindrel
