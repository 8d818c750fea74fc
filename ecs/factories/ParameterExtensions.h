#pragma once

#include "ecs/generated/ContextsFwd.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/records/EParameterType.h"

namespace tindrel {

class ParameterExtensions {
public:
    // The one entity of a parameter type: Type, then Add, then Multiplier. A second
    // entity of a type already present is refused by the "Type" index.
    static ParameterEntity* CreateParameter(ParameterContext& context, EParameterType type, const BigDecimal& add,
                                            const BigDecimal& multiply);
};

}  // namespace tindrel
