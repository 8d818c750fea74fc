#pragma once

#include <cstdint>
#include <memory>

#include "foundation/items/Box.h"
#include "foundation/items/BoxState.h"
#include "foundation/items/BoxType.h"
#include "foundation/items/GameItem.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/IUsable.h"
#include "foundation/items/Unit.h"
#include "foundation/items/UnitState.h"

// The economy's item factories: every item of the board is made through them.
// Saved identifiers are reserved before any new one is issued, so a new item
// never takes the Uid of a loaded one.
namespace tindrel {

class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;
    // The unit keeps the saved Uid and boosted flag; its model comes from the items table.
    virtual std::shared_ptr<Unit> Create(const Serialization::Models::UnitState& state) = 0;
    // A new unit of the items table's model with that id, with the next free Uid.
    virtual std::shared_ptr<Unit> Create(int32_t modelId) = 0;
    // A new unit of that model, with the next free Uid.
    virtual std::shared_ptr<Unit> Create(const std::shared_ptr<const ItemVo>& model) = 0;
};

class IBoxFactory {
public:
    virtual ~IBoxFactory() = default;
    // The box keeps the saved Uid, unit model id and box type.
    virtual std::shared_ptr<Box> Create(const Serialization::Models::BoxState& state) = 0;
    // A new box that opens into that unit model, with the next free Uid.
    virtual std::shared_ptr<Box> Create(int32_t unitModelId, BoxType type) = 0;
};

// What a tap, drop or merge does with a game item, by its item type; a new one per call.
class IUsableFactory {
public:
    virtual ~IUsableFactory() = default;
    virtual std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>& item) = 0;
};

}  // namespace tindrel
