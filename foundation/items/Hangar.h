#pragma once

#include <memory>

#include "foundation/items/GameItem.h"
#include "foundation/items/HangarState.h"
#include "foundation/items/IUsable.h"

namespace tindrel {

// One board slot: empty, or busy with one item and what a tap does with it.
class Hangar {
public:
    Hangar() = default;
    Hangar(std::shared_ptr<GameItem> item, std::shared_ptr<IUsable> usable);

    bool IsBusy = false;
    // While set, the board ignores taps on the slot; nothing here sets it.
    bool IsUsed = false;

    // Replaces whatever the slot held.
    void SetItem(std::shared_ptr<GameItem> item, std::shared_ptr<IUsable> usable);
    void RemoveItem();
    const std::shared_ptr<GameItem>& GetItem() const { return _item; }
    // Runs the usable on the item; nothing without a usable.
    void Use();

    // The slot's item is found again at load through this Uid (Empty when empty).
    Serialization::Models::HangarState Serialize() const;

private:
    std::shared_ptr<GameItem> _item;
    std::shared_ptr<IUsable> _usable;
};

}  // namespace tindrel
