#pragma once

#include <memory>

#include "foundation/items/Box.h"
#include "foundation/items/BoxState.h"
#include "foundation/items/GameItem.h"
#include "foundation/items/IUsable.h"
#include "foundation/items/Unit.h"
#include "foundation/items/UnitState.h"

// The economy's item factories, as the profile rebuild uses them. Saved
// identifiers are reserved by the factories before any new one is issued.
namespace tindrel {

class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;
    // The unit keeps the saved Uid and boosted flag; its model comes from the items table.
    virtual std::shared_ptr<Unit> Create(const Serialization::Models::UnitState& state) = 0;
};

class IBoxFactory {
public:
    virtual ~IBoxFactory() = default;
    // The box keeps the saved Uid, unit model id and box type.
    virtual std::shared_ptr<Box> Create(const Serialization::Models::BoxState& state) = 0;
};

class IUsableFactory {
public:
    virtual ~IUsableFactory() = default;
    virtual std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>& item) = 0;
};

}  // namespace tindrel
