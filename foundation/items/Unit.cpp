/*
 * Builds a unit from its content row with two independent parameter sets, and converts its
 * identity and boosted flag to and from saved state.
 */
#include "foundation/items/Unit.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

const ItemVo& Require(const std::shared_ptr<const ItemVo>& model) {
    if (!model) throw core::ArgumentNullException("model");
    return *model;
}

}  // namespace

// Model is declared before Base, so it is initialised first and Require can reject null before
// either GetParameters call dereferences it.
Unit::Unit(Uid id, std::shared_ptr<const ItemVo> model, bool isBoosted)
    : Model(std::move(model)),
      Base(Require(Model).Parameters.GetParameters()),
      Parameters(Model->Parameters.GetParameters()),
      IsBoosted(isBoosted) {
    Id = id;
}

Serialization::Models::UnitState Unit::Serialize() const {
    Serialization::Models::UnitState state;
    state.Uid = Id;
    state.Type = ItemType::Unit;
    state.Id = Model->Id;
    state.IsBoosted = IsBoosted.Value();
    return state;
}

void Unit::Deserialize(const Serialization::Models::UnitState& state) {
    Id = state.Uid;
    IsBoosted.SetValue(state.IsBoosted);
}

}  // namespace tindrel
