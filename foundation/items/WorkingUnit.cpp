/*
 * Pairs a shared unit with its progress and saves that progress with the unit's Uid, or Uid::Empty
 * when the pointer is null.
 */
#include "foundation/items/WorkingUnit.h"

#include <utility>

namespace tindrel {

WorkingUnit::WorkingUnit(std::shared_ptr<tindrel::Unit> unit, float progress)
    : Unit(std::move(unit)), Progress(progress) {}

Serialization::Models::WorkingUnitState WorkingUnit::Serialize() const {
    Serialization::Models::WorkingUnitState state;
    state.Uid = Unit ? Unit->Id : Uid::Empty;
    state.Progress = Progress;
    return state;
}

}  // namespace tindrel
