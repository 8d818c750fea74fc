/*
 * Picks the strategy that matches a parameter's type and lets it write the text. The map is built
 * once in the constructor, and Format only looks it up. A parameter without a type and a type
 * without a strategy throw different exceptions.
 */
#include "ui/gameplay/cards/ParameterPercentageTextFormatter.h"

#include <utility>

#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/EnumNames.h"
#include "platform/core/Throw.h"

namespace tindrel {

ParameterPercentageTextFormatter::ParameterPercentageTextFormatter(
    std::vector<std::shared_ptr<IParameterPercentageTextFormatStrategy>> strategies) {
    for (auto& strategy : strategies) {
        // Null entries are skipped. std::move is only a cast here, so Type() is still read from a
        // live pointer before the assignment empties it.
        if (strategy) _strategies[strategy->Type()] = std::move(strategy);
    }
}

std::string ParameterPercentageTextFormatter::Format(ParameterEntity& entity) {
    if (!entity.hasType()) core::ThrowInvalidOperationException("[ParameterPercentageTextFormatter] The parameter has no type");
    const auto found = _strategies.find(entity.type()->Value);
    if (found == _strategies.end()) {
        core::ThrowKeyNotFoundException("[ParameterPercentageTextFormatter] No format for the parameter " +
                                        NameOf(entity.type()->Value));
    }
    return found->second->Format(entity);
}

}  // namespace tindrel
