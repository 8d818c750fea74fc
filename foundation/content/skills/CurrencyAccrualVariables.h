/*
 * Describes a single credit as a currency and an amount, in a shape that a skill level's variables
 * can fill.
 */
#pragma once

#include <cstdint>

#include "foundation/currency/ECurrencyType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// An amount of one currency, credited once.
struct CurrencyAccrualVariables {
    // A record filled without a CurrencyType variable stays on Soft.
    ECurrencyType CurrencyType = ECurrencyType::Soft;
    int32_t Amount = 0;

    // Skill variables arrive as texts, so an Amount written as "50" has to be accepted and read as
    // 50.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CurrencyType", &CurrencyAccrualVariables::CurrencyType, json::AcceptText),
                            json::Field("Amount", &CurrencyAccrualVariables::Amount, json::AcceptText));
    }
};

}  // namespace tindrel
