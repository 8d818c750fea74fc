#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/EParameterType.h"
#include "platform/di/Inject.h"
#include "ui/framework/cards/IParameterPercentageTextFormatter.h"
#include "ui/gameplay/cards/ParameterPercentageTextFormatStrategies.h"

namespace tindrel {

// Formats a parameter by the strategy of its type; of two strategies for one
// type the later bound serves.
class ParameterPercentageTextFormatter final : public IParameterPercentageTextFormatter {
public:
    using Interfaces = di::Types<IParameterPercentageTextFormatter>;
    using Deps = di::Inject<di::All<IParameterPercentageTextFormatStrategy>>;

    explicit ParameterPercentageTextFormatter(
        std::vector<std::shared_ptr<IParameterPercentageTextFormatStrategy>> strategies);

    // A type without a strategy fails.
    std::string Format(ParameterEntity& entity) override;

private:
    std::map<EParameterType, std::shared_ptr<IParameterPercentageTextFormatStrategy>> _strategies;
};

}  // namespace tindrel
