/*
 * Applies a bonus to the parameter entity chosen by Type(), and takes it back again. Add and
 * Remove share one routine that differs only in the sign, so removing the same value that was
 * added restores the earlier one.
 */
#include "progression/skills/ADefaultParameterImpls.h"

#include <string>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/content/EnumNames.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

ADefaultParameterImpls::ADefaultParameterImpls(std::shared_ptr<Contexts> contexts) : _contexts(std::move(contexts)) {}

void ADefaultParameterImpls::Add(const ParameterVo& parameterVo) { Change(parameterVo, true); }

void ADefaultParameterImpls::Remove(const ParameterVo& parameterVo) { Change(parameterVo, false); }

// Multiply bonuses are summed in the multiplier and not multiplied with each other: from 1.0,
// bonuses of 0.2 and 0.3 give 1.5, not 1.56. Removing the 0.2 then leaves 1.3, whatever the order
// they came in.
void ADefaultParameterImpls::Change(const ParameterVo& parameterVo, bool isAddition) {
    const EOperationType operation = parameterVo.OperationType();
    // Checked before anything is touched: an unknown operation changes nothing.
    if (operation != EOperationType::Multiply && operation != EOperationType::Add) {
        throw core::ArgumentOutOfRangeException("OperationType", "Unknown operation type " +
                                                                     std::to_string(static_cast<int32_t>(operation)));
    }
    ParameterEntity* entity = ContextsExtensions::GetEntityWithType(_contexts->parameter(), Type());
    // The entity must exist before a bonus arrives; it is not created here, and the exception
    // names the missing type.
    if (entity == nullptr) {
        throw core::InvalidOperationException("[ADefaultParameterImpls] There is no parameter of type " +
                                              NameOf(Type()));
    }
    const BigDecimal delta = parameterVo.Value();
    if (operation == EOperationType::Multiply) {
        const BigDecimal& current = entity->multiplier()->Value;
        entity->ReplaceMultiplier(isAddition ? current + delta : current - delta);
    } else {
        const BigDecimal& current = entity->add()->Value;
        // Add bonuses go to a separate component, so the multiplier stays as it is.
        entity->ReplaceAdd(isAddition ? current + delta : current - delta);
    }
}

}  // namespace tindrel
