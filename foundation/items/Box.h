#pragma once

#include <cstdint>

#include "foundation/currency/Uid.h"
#include "foundation/items/BoxState.h"
#include "foundation/items/BoxType.h"
#include "foundation/items/GameItem.h"

namespace tindrel {

// A box in a hangar or in the queue; it opens into a unit of UnitModelId. Boxes
// are rebuilt at load through the constructor, so there is no Deserialize.
class Box final : public GameItem {
public:
    Box(Uid id, int32_t unitModelId, tindrel::BoxType type);

    int32_t UnitModelId = 0;
    tindrel::BoxType BoxType = tindrel::BoxType::Simple;

    ItemType Type() const override { return ItemType::Box; }

    Serialization::Models::BoxState Serialize() const;
};

}  // namespace tindrel
