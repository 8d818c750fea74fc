#pragma once

#include "foundation/records/EParameterType.h"
#include "foundation/records/ParameterVo.h"

namespace tindrel {

// The handler of one parameter type.
class IParameterImpl {
public:
    virtual ~IParameterImpl() = default;
    virtual EParameterType Type() const = 0;
    virtual void Add(const ParameterVo& parameterVo) = 0;
    virtual void Remove(const ParameterVo& parameterVo) = 0;
};

}  // namespace tindrel
