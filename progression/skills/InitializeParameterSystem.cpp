/*
 * Fills the parameter context by walking the numeric values of EParameterType and creating one
 * entity per value from its row in the defaults database.
 */
#include "progression/skills/InitializeParameterSystem.h"

#include <utility>

#include "ecs/factories/ParameterExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/records/EParameterType.h"

namespace tindrel {

InitializeParameterSystem::InitializeParameterSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<IDefaultParametersDatabase> defaultParametersDatabase)
    : _contexts(std::move(contexts)), _defaultParametersDatabase(std::move(defaultParametersDatabase)) {}

void InitializeParameterSystem::Initialize() {
    ParameterContext& context = _contexts->parameter();
    // The bounds are two named values, so a type numbered outside Speed to AdditionalHangars gets
    // no entity here, and each value between them needs a default row.
    for (int32_t value = static_cast<int32_t>(EParameterType::Speed);
         value <= static_cast<int32_t>(EParameterType::AdditionalHangars); ++value) {
        const auto type = static_cast<EParameterType>(value);
        const DefaultParameterVo& row = _defaultParametersDatabase->GetDefaultParameter(type);
        ParameterExtensions::CreateParameter(context, type, BigDecimal(row.Add), BigDecimal(row.Multiply));
    }
}

}  // namespace tindrel
