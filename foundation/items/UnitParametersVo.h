#pragma once

#include "foundation/items/Operation.h"
#include "foundation/items/UnitParameters.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Configured speed and profit of one unit level, as the items table holds them.
struct UnitParametersVo {
    Operation Speed;
    Operation Profit;

    // Deep copies, so bonuses applied to a unit never reach the content row.
    UnitParameters GetParameters() const;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Speed", &UnitParametersVo::Speed),
                            json::Field("Profit", &UnitParametersVo::Profit));
    }
};

}  // namespace tindrel
