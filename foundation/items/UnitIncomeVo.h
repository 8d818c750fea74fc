#pragma once

#include <memory>
#include <utility>

#include "foundation/items/Unit.h"

namespace tindrel {

// A unit with the seconds its lap takes, passed between the track and income code.
struct UnitIncomeVo {
    UnitIncomeVo(float lapTime, std::shared_ptr<tindrel::Unit> unit) : LapTime(lapTime), Unit(std::move(unit)) {}

    float LapTime = 0.0f;
    std::shared_ptr<tindrel::Unit> Unit;
};

}  // namespace tindrel
