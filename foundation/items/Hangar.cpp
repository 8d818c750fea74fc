/*
 * Keeps a slot's item, usable and IsBusy in step: SetItem and RemoveItem change all three
 * together, and Use and Serialize only read them.
 */
#include "foundation/items/Hangar.h"

#include <utility>

namespace tindrel {

Hangar::Hangar(std::shared_ptr<GameItem> item, std::shared_ptr<IUsable> usable) {
    SetItem(std::move(item), std::move(usable));
}

void Hangar::SetItem(std::shared_ptr<GameItem> item, std::shared_ptr<IUsable> usable) {
    // A null item still marks the slot busy; Serialize then writes Uid::Empty, the same as for a
    // free slot.
    _item = std::move(item);
    _usable = std::move(usable);
    IsBusy = true;
}

void Hangar::RemoveItem() {
    _item.reset();
    _usable.reset();
    IsBusy = false;
}

void Hangar::Use() {
    // Held locally: the usable may empty or refill this slot while it runs.
    auto usable = _usable;
    auto item = _item;
    if (usable) usable->Use(item);
}

Serialization::Models::HangarState Hangar::Serialize() const {
    Serialization::Models::HangarState state;
    state.Uid = _item ? _item->Id : Uid::Empty;
    return state;
}

}  // namespace tindrel
