/*
 * Builds entity contexts that hold just the parameters and currencies an economy service reads.
 * The constructor fills the parameter context, after which a test adjusts values and adds
 * currencies through the helpers.
 */
#pragma once

#include <gmpxx.h>

#include <memory>

#include "ecs/factories/ItemExtensions.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/records/EParameterType.h"

namespace tindrel::testing {

// A small entity world for one economy service: the eight parameters at their
// neutral values (add 0, multiplier 1) and, on request, currency entities.
struct SmallWorld {
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();

    SmallWorld() {
        // The loop casts each number from 0 to AdditionalHangars, inclusive, to the enum, so a
        // value placed after AdditionalHangars would get no entity here.
        for (int32_t value = 0; value <= static_cast<int32_t>(EParameterType::AdditionalHangars); ++value) {
            ParameterExtensions::CreateParameter(World->parameter(), static_cast<EParameterType>(value),
                                                 BigDecimal::Zero, BigDecimal::One);
        }
    }

    ParameterEntity& Parameter(EParameterType type) const {
        // Dereferences the lookup directly, so the type must be one that the constructor created.
        return *ContextsExtensions::GetEntityWithType(World->parameter(), type);
    }

    void SetParameter(EParameterType type, const BigDecimal& add, const BigDecimal& multiplier) const {
        // Replaces both values instead of adding to them; pass 0 and 1 to return to neutral.
        Parameter(type).ReplaceAdd(add);
        Parameter(type).ReplaceMultiplier(multiplier);
    }

    ItemEntity& AddCurrency(ECurrencyType type, long amount) const {
        return *ItemExtensions::CreateCurrency(World->item(), type, mpz_class(amount));
    }
};

}  // namespace tindrel::testing
