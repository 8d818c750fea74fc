#pragma once

#include <string>

namespace tindrel {

class ParameterEntity;

// A parameter's bonus as the active-bonuses rows show it ("+25%", "x3").
class IParameterPercentageTextFormatter {
public:
    virtual ~IParameterPercentageTextFormatter() = default;
    virtual std::string Format(ParameterEntity& entity) = 0;
};

}  // namespace tindrel
