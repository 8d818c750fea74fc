#pragma once

#include "foundation/numbers/BigDecimal.h"
#include "foundation/records/EOperationType.h"
#include "foundation/records/EParameterType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One parameter delta of a skill, added when the skill starts and subtracted when
// it ends. The value is stored as the float the table holds and read as its exact
// decimal, so that subtracting a delta restores the parameter to the digit.
class ParameterVo {
public:
    ParameterVo() = default;
    ParameterVo(EParameterType type, EOperationType operationType, float value)
        : type(type), operationType(operationType), value(value) {}

    EParameterType Type() const { return type; }
    EOperationType OperationType() const { return operationType; }
    BigDecimal Value() const { return BigDecimal(value); }
    // Kept as a float, as the table holds it.
    void SetValue(const BigDecimal& decimal) { value = static_cast<float>(decimal); }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("type", &ParameterVo::type),
                            json::Field("operationType", &ParameterVo::operationType),
                            json::Field("value", &ParameterVo::value));
    }

private:
    EParameterType type{};
    EOperationType operationType{};
    float value = 0.0f;
};

}  // namespace tindrel
