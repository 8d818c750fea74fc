#pragma once

#include <memory>

#include "foundation/currency/Uid.h"
#include "foundation/items/GameItem.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/UnitParameters.h"
#include "foundation/items/UnitState.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

// A unit (a cat) on the board or on the track. Base keeps the configured
// parameters for recomputation; Parameters is a separate copy that bonuses change.
class Unit final : public GameItem {
public:
    Unit(Uid id, std::shared_ptr<const ItemVo> model, bool isBoosted);

    std::shared_ptr<const ItemVo> Model;
    UnitParameters Base;
    UnitParameters Parameters;
    bool IsWorking = false;
    // The track view observes it; saved with the unit.
    rx::ReactiveProperty<bool> IsBoosted;

    ItemType Type() const override { return ItemType::Unit; }

    Serialization::Models::UnitState Serialize() const;
    // Restores the Uid and the boosted flag; model and parameters come from the
    // constructor, which the loader calls with the row of state.Id.
    void Deserialize(const Serialization::Models::UnitState& state);
};

}  // namespace tindrel
