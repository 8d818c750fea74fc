/*
 * Turns a finished drag into changes of the player's board. Drops that name units first look up
 * their current slots, because the board may have changed since the drag began, while Move takes
 * slot indices directly. ResolveDrag chooses between a merge and a swap by asking the upgrade
 * manager. Slot writes go through HangarsManager, which fires the slot signals, and a merge adds
 * its own signals for experience and levels.
 */
#include "economy/board/DragResolver.h"

#include <string>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "DragResolver";

}  // namespace

DragResolver::DragResolver(std::shared_ptr<IProfileManager> profileManager,
                           std::shared_ptr<HangarsManager> hangarsManager,
                           std::shared_ptr<UpgradeManager> upgradeManager,
                           std::shared_ptr<UnitExperienceDatabase> unitExperienceDatabase,
                           std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile)
    : _profileManager(std::move(profileManager)),
      _hangarsManager(std::move(hangarsManager)),
      _upgradeManager(std::move(upgradeManager)),
      _unitExperienceDatabase(std::move(unitExperienceDatabase)),
      _signalBus(std::move(signalBus)),
      _profile(std::move(profile)) {}

int32_t DragResolver::FindIndex(const Unit& unit) const {
    const auto& hangars = _profile->Hangars;
    for (size_t i = 0; i < hangars.size(); ++i) {
        const auto& item = hangars[i]->GetItem();
        if (item && item->Equals(unit)) return static_cast<int32_t>(i);
    }
    return -1;
}

bool DragResolver::CanBeDragged(int32_t hangarIndex) {
    // Get throws on an index outside the board, so false means an empty slot, a box or a working
    // unit.
    const auto& hangar = _hangarsManager->Get(*_profile, hangarIndex);
    const auto& item = hangar->GetItem();
    if (!item) return false;
    switch (item->Type()) {
        case ItemType::Box:
            return false;
        case ItemType::Unit:
            return !static_cast<const Unit&>(*item).IsWorking;
        default:
            throw core::ArgumentOutOfRangeException("Type", "Unexpected item type: " +
                                                                std::to_string(static_cast<int32_t>(item->Type())));
    }
}

void DragResolver::ResolveDrag(const std::shared_ptr<Unit>& dragged, const std::shared_ptr<Unit>& target) {
    if (!target || target->Type() != ItemType::Unit || target->IsWorking || !dragged) return;
    const int32_t targetIndex = FindIndex(*target);
    const int32_t source = FindIndex(*dragged);
    if (targetIndex < 0 || source < 0) {
        core::Log::Warning(Tag, "A dropped unit is no longer on the board; the drop is ignored");
        return;
    }
    // A unit dropped back on its own slot must stop here, or it would be offered to the upgrade
    // manager as its own partner.
    if (dragged->Id == target->Id) return;
    // Two units that cannot merge trade places instead.
    if (!_upgradeManager->IsUpgradable(*dragged, *target)) {
        _hangarsManager->Swap(*_profile, source, targetIndex);
        return;
    }
    Merge(dragged, target, source, targetIndex);
}

// The signals come while the merge is under way (the level-up among them), so
// they are fired guarded: a listener that fails does not leave it half done.
void DragResolver::Merge(const std::shared_ptr<Unit>& dragged, const std::shared_ptr<Unit>& target, int32_t source,
                         int32_t targetIndex) {
    const int64_t experience = _unitExperienceDatabase->GetExperience(dragged->Model->Level);
    // A level-up set off here may append slots, but appending leaves source and targetIndex
    // pointing at the same slots.
    _signalBus->FireGuarded(SignalAddExperience(experience));

    auto unit = _upgradeManager->UpgradeItem(*_profile, dragged, target);
    _signalBus->FireGuarded(SignalGetUnit(unit->Model->Level));

    // The target slot is filled before the source is freed, because freeing can make
    // AdditionalHangarsCountService drop a surplus slot. With 6 slots, source 1, target 5 and one
    // slot too many, freeing slot 1 moves the merged unit from 5 to 1 and erases slot 5. In the
    // reverse order index 5 would no longer exist and Occupy would throw. Neither index may be
    // used after SetFree.
    _hangarsManager->Occupy(*_profile, targetIndex, unit, HangarItemAddType::Merge);
    _hangarsManager->SetFree(*_profile, source);

    if (_profile->MaxUnitLevel < unit->Model->Level) {
        // Raised before the signals, so listeners already read the new record. With a record of 5,
        // a merged unit of level 6 fires both signals below; the next level 6 fires neither.
        _profile->MaxUnitLevel = unit->Model->Level;
        _signalBus->FireGuarded(SignalWindowOpen(std::string(WindowTypes::SignalUnlockedWindow)));
        _signalBus->FireGuarded(SignalNewUnitLevel(unit));
    }
    _signalBus->FireGuarded(SignalMergeUnit{});
}

void DragResolver::Remove(const std::shared_ptr<Unit>& unit) {
    if (!unit || unit->Type() != ItemType::Unit || unit->IsWorking) return;
    const int32_t index = FindIndex(*unit);
    if (index < 0) return;
    // The slot index was taken beforehand, so freeing the slot needs no further search for the
    // unit.
    _profileManager->RemoveItem(*_profile, unit);
    _hangarsManager->SetFree(*_profile, index);
}

void DragResolver::Use(const std::shared_ptr<Unit>& unit) {
    if (!unit) return;
    const int32_t index = FindIndex(*unit);
    if (index < 0) {
        core::Log::Warning(Tag, "A unit dropped on the runway is no longer on the board; the drop is ignored");
        return;
    }
    // Goes through the slot rather than the unit, since the slot was given the item's usable along
    // with the item.
    _hangarsManager->Get(*_profile, index)->Use();
}

void DragResolver::Move(int32_t source, int32_t target) {
    if (source == target) return;
    // Holds its own reference, because the source slot lets go of the item below. A bad source
    // index throws here, unlike the unit-based drops, which give up quietly.
    const std::shared_ptr<GameItem> item = _hangarsManager->Get(*_profile, source)->GetItem();
    if (!item || item->Type() != ItemType::Unit) return;
    // Filled before the source is freed for the same reason as in Merge: freeing may lead to slots
    // being removed, and target could then be out of range.
    _hangarsManager->Occupy(*_profile, target, item, HangarItemAddType::Add);
    _hangarsManager->SetFree(*_profile, source);
}

}  // namespace tindrel
