#pragma once

#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "progression/skills/IParameterImpl.h"

namespace tindrel {

// Applies a delta to the entity of the handler's own type, looked up at every
// call, so a reset of the world never leaves the handler on a dead entity.
// All arithmetic is exact, so a Remove after an Add of the same row restores the
// previous value to the digit.
class ADefaultParameterImpls : public IParameterImpl {
public:
    void Add(const ParameterVo& parameterVo) override;
    void Remove(const ParameterVo& parameterVo) override;

protected:
    explicit ADefaultParameterImpls(std::shared_ptr<Contexts> contexts);

private:
    void Change(const ParameterVo& parameterVo, bool isAddition);

    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
