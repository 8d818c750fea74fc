#pragma once

#include "foundation/records/ParameterVo.h"

namespace tindrel {

// Skills change the bonus parameters only through here: a delta is added and later
// subtracted again, exactly, on the parameter entity of its type.
class IParameterService {
public:
    virtual ~IParameterService() = default;
    // A type without a handler throws; an operation type other than Add or
    // Multiply throws and changes nothing.
    virtual void Add(const ParameterVo& parameterVo) = 0;
    virtual void Remove(const ParameterVo& parameterVo) = 0;
};

}  // namespace tindrel
