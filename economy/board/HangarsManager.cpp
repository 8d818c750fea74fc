/*
 * Changes the profile's slot list and tells the rest of the game about it. The slots belong to the
 * profile passed in; this class keeps no board state of its own. Changes are written first and
 * signalled afterwards, so a listener reads the board as it now stands. Lookups by index pass
 * through At and lookups by item through Find. An index is good only until a slot is removed,
 * since later slots move down.
 */
#include "economy/board/HangarsManager.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalHangarAdd.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalHangarItemRemove.h"
#include "foundation/signals/SignalHangarItemRemoved.h"
#include "foundation/signals/SignalHangarRemoved.h"
#include "platform/core/Exceptions.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

const char* const NoSuchHangar = "[HangarsManager] There is no hangar with such item!";

}  // namespace

// Slot changes are steps of a merge, a purchase or a level-up: their signals are
// fired guarded, so one failing listener neither stops the step nor hides it from
// the others.
HangarsManager::HangarsManager(std::shared_ptr<HangarsSettings> hangarsSettings,
                               std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IUsableFactory> factory)
    : _hangarsSettings(std::move(hangarsSettings)), _signalBus(std::move(signalBus)), _factory(std::move(factory)) {}

// The level's maximum is not checked here; callers ask CanAdd first.
void HangarsManager::Add(PlayerProfile& profile) {
    profile.Hangars.push_back(std::make_shared<Hangar>());
    _signalBus->FireGuarded(SignalHangarAdd{});
}

void HangarsManager::Add(PlayerProfile& profile, const std::shared_ptr<Hangar>& hangar) {
    // The slot is announced before its item, so a listener knows the slot by the time something is
    // put in it.
    _signalBus->FireGuarded(SignalHangarAdd{});
    const auto& item = hangar->GetItem();
    if (item) _signalBus->FireGuarded(SignalHangarItemAdd(item, GetIndex(profile, *hangar), HangarItemAddType::Add));
}

// The result refers into the slot list, so adding or removing a slot may leave it dangling; copy
// the pointer to keep it longer.
const std::shared_ptr<Hangar>& HangarsManager::At(const PlayerProfile& profile, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= profile.Hangars.size()) {
        throw core::ArgumentOutOfRangeException("index", "Index was out of range: " + std::to_string(index));
    }
    return profile.Hangars[static_cast<size_t>(index)];
}

const std::shared_ptr<Hangar>& HangarsManager::Get(PlayerProfile& profile, int32_t index) const {
    return At(profile, index);
}

int32_t HangarsManager::Find(const PlayerProfile& profile, const GameItem& item) {
    for (size_t i = 0; i < profile.Hangars.size(); ++i) {
        const auto& held = profile.Hangars[i]->GetItem();
        // Empty slots are skipped and the first match wins. The public lookups turn the -1 into an
        // exception.
        if (held && held->Equals(item)) return static_cast<int32_t>(i);
    }
    return -1;
}

const std::shared_ptr<Hangar>& HangarsManager::Get(PlayerProfile& profile, const GameItem& item) const {
    const int32_t index = Find(profile, item);
    if (index < 0) throw core::InvalidOperationException(NoSuchHangar);
    return profile.Hangars[static_cast<size_t>(index)];
}

int32_t HangarsManager::GetIndex(const PlayerProfile& profile, const GameItem& item) const {
    const int32_t index = Find(profile, item);
    if (index < 0) throw core::InvalidOperationException(NoSuchHangar);
    return index;
}

int32_t HangarsManager::GetIndex(const PlayerProfile& profile, const Hangar& hangar) const {
    for (size_t i = 0; i < profile.Hangars.size(); ++i) {
        // Compares addresses, as empty slots have no item to tell them apart; the argument must be
        // the very object in the list.
        if (profile.Hangars[i].get() == &hangar) return static_cast<int32_t>(i);
    }
    throw core::InvalidOperationException(NoSuchHangar);
}

int32_t HangarsManager::GetFree(const PlayerProfile& profile) const {
    for (size_t i = 0; i < profile.Hangars.size(); ++i) {
        if (!profile.Hangars[i]->IsBusy) return static_cast<int32_t>(i);
    }
    return -1;
}

bool HangarsManager::IsOccupied(const PlayerProfile& profile, int32_t index) const {
    return At(profile, index)->IsBusy;
}

void HangarsManager::Occupy(PlayerProfile& profile, int32_t index, const std::shared_ptr<GameItem>& item,
                            HangarItemAddType type) {
    if (!item) throw core::ArgumentNullException("item");
    const auto& hangar = At(profile, index);
    // The usable is created before SetItem runs, so a factory that throws leaves the slot
    // untouched. Whether the slot is busy is not asked, which lets a merge write over its target.
    hangar->SetItem(item, _factory->Create(item));
    _signalBus->FireGuarded(SignalHangarItemAdd(item, index, type));
}

void HangarsManager::SetFree(PlayerProfile& profile, int32_t index) {
    At(profile, index)->RemoveItem();
    // The signal with the index goes first. Listeners of the second may remove slots, as
    // AdditionalHangarsCountService does, and the index could then mean another slot.
    _signalBus->FireGuarded(SignalHangarItemRemove(index));
    _signalBus->FireGuarded(SignalHangarItemRemoved{});
}

void HangarsManager::Swap(PlayerProfile& profile, int32_t first, int32_t second) {
    if (first == second) return;
    const auto& a = At(profile, first);
    const auto& b = At(profile, second);
    // Both items are copied out before either slot is written; otherwise the first write would
    // lose the item meant for the second slot.
    std::shared_ptr<GameItem> firstItem = a->GetItem();
    std::shared_ptr<GameItem> secondItem = b->GetItem();
    // Checked before any write, so a swap with an empty slot throws with the board unchanged.
    if (!firstItem || !secondItem) throw core::ArgumentNullException("item");
    a->SetItem(secondItem, _factory->Create(secondItem));
    b->SetItem(firstItem, _factory->Create(firstItem));
    // Fired once both slots are written, so no listener sees the same item in two slots.
    _signalBus->FireGuarded(SignalHangarItemAdd(secondItem, first, HangarItemAddType::Swap));
    _signalBus->FireGuarded(SignalHangarItemAdd(firstItem, second, HangarItemAddType::Swap));
}

bool HangarsManager::Remove(PlayerProfile& profile, const std::shared_ptr<Hangar>& hangar) {
    auto& hangars = profile.Hangars;
    for (size_t i = 0; i < hangars.size(); ++i) {
        if (hangars[i] != hangar) continue;
        // Later slots move down by one: erasing index 2 of 5 turns 3 and 4 into 2 and 3. The
        // signal carries the index the slot had before.
        hangars.erase(hangars.begin() + static_cast<std::ptrdiff_t>(i));
        _signalBus->FireGuarded(SignalHangarRemoved(static_cast<int32_t>(i)));
        return true;
    }
    // A slot that is not in the list changes nothing and fires nothing.
    return false;
}

int32_t HangarsManager::GetMinimalAmount(const PlayerProfile& profile) const {
    return _hangarsSettings->Get(profile.Level).MinimalAmount;
}

int32_t HangarsManager::GetMaximalAmount(const PlayerProfile& profile) const {
    return _hangarsSettings->Get(profile.Level).MaximalAmount;
}

bool HangarsManager::CanAdd(const PlayerProfile& profile) const {
    // Strictly below the maximum, since the question is about one more slot: with a maximum of 10,
    // 9 slots give true and 10 give false.
    return static_cast<int64_t>(profile.Hangars.size()) < GetMaximalAmount(profile);
}

}  // namespace tindrel
