/*
 * Allocates new operations on each call, so two results share no parameter state.
 */
#include "foundation/items/UnitParametersVo.h"

#include <memory>

namespace tindrel {

UnitParameters UnitParametersVo::GetParameters() const {
    return UnitParameters(std::make_shared<Operation>(Speed), std::make_shared<Operation>(Profit));
}

}  // namespace tindrel
