#pragma once

#include "foundation/items/Item.h"
#include "foundation/items/ItemType.h"

namespace tindrel {

// An item of the board: a unit or a box.
class GameItem : public Item {
public:
    virtual ItemType Type() const = 0;

protected:
    GameItem() = default;
};

}  // namespace tindrel
