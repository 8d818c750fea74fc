#pragma once

#include <memory>
#include <utility>

#include "foundation/items/WorkingUnit.h"
#include "foundation/signals/TrackActionType.h"

namespace tindrel {

// A unit was put on or taken off the track.
struct SignalTrackUnit {
    tindrel::TrackActionType Type{};
    std::shared_ptr<tindrel::WorkingUnit> WorkingUnit;

    SignalTrackUnit() = default;
    SignalTrackUnit(std::shared_ptr<tindrel::WorkingUnit> workingUnit, tindrel::TrackActionType type)
        : Type(type), WorkingUnit(std::move(workingUnit)) {}
};

}  // namespace tindrel
