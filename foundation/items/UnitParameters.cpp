/*
 * Sets up a unit's two operations, either newly allocated defaults or the caller's own pointers,
 * kept as given.
 */
#include "foundation/items/UnitParameters.h"

#include <utility>

namespace tindrel {

UnitParameters::UnitParameters() : Speed(std::make_shared<Operation>()), Profit(std::make_shared<Operation>()) {}

UnitParameters::UnitParameters(std::shared_ptr<Operation> speed, std::shared_ptr<Operation> profit)
    : Speed(std::move(speed)), Profit(std::move(profit)) {}

}  // namespace tindrel
