#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/interfaces/IParameterService.h"
#include "platform/di/Inject.h"
#include "progression/skills/IParameterImpl.h"

namespace tindrel {

// Hands each delta to the handler bound for its parameter type.
class ParameterService final : public IParameterService {
public:
    using Deps = di::Inject<di::All<IParameterImpl>>;

    // Two handlers of one type are a broken composition and refused here.
    explicit ParameterService(const std::vector<std::shared_ptr<IParameterImpl>>& parameterImpls);

    void Add(const ParameterVo& parameterVo) override;
    void Remove(const ParameterVo& parameterVo) override;

private:
    IParameterImpl& Handler(EParameterType type) const;

    std::map<EParameterType, std::shared_ptr<IParameterImpl>> _parameterImpls;
};

}  // namespace tindrel
