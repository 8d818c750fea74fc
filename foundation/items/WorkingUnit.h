#pragma once

#include <memory>

#include "foundation/items/Unit.h"
#include "foundation/items/WorkingUnitState.h"

namespace tindrel {

// A unit on the track with its lap progress; the unit is the same object as in
// the profile's unit list.
class WorkingUnit {
public:
    WorkingUnit(std::shared_ptr<tindrel::Unit> unit, float progress);

    std::shared_ptr<tindrel::Unit> Unit;
    float Progress = 0.0f;

    Serialization::Models::WorkingUnitState Serialize() const;
};

}  // namespace tindrel
