#pragma once

#include <memory>

#include "foundation/items/Operation.h"

namespace tindrel {

// The live speed and profit of one unit. The operations are shared objects:
// Clone() gives a second holder of the same two, so a change through either is
// seen by both. A fresh, independent set comes from UnitParametersVo::GetParameters.
class UnitParameters {
public:
    UnitParameters();
    UnitParameters(std::shared_ptr<Operation> speed, std::shared_ptr<Operation> profit);

    std::shared_ptr<Operation> Speed;
    std::shared_ptr<Operation> Profit;

    UnitParameters Clone() const { return UnitParameters(Speed, Profit); }
};

}  // namespace tindrel
