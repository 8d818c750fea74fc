#pragma once

#include "foundation/records/DefaultParameterVo.h"
#include "foundation/records/EParameterType.h"

namespace tindrel {

// The starting values of the parameters; every parameter type needs a row, or the
// parameters cannot be created at start.
class IDefaultParametersDatabase {
public:
    virtual ~IDefaultParametersDatabase() = default;

    virtual const DefaultParameterVo& GetDefaultParameter(EParameterType type) const = 0;
};

}  // namespace tindrel
