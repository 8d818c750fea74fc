/*
 * Builds the full set of parameter handlers over one world, for tests that need a working
 * ParameterService without the project container.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/generated/ContextsFwd.h"
#include "progression/skills/IParameterImpl.h"
#include "progression/skills/parameters/AdditionalHangarsParameterImpls.h"
#include "progression/skills/parameters/CatShopDiscountEarningParameterImpls.h"
#include "progression/skills/parameters/IncomeParameterImpls.h"
#include "progression/skills/parameters/MapLocationIncomeEarningParameterImpls.h"
#include "progression/skills/parameters/OfflineEarningParameterImpls.h"
#include "progression/skills/parameters/SpeedParameterImpls.h"
#include "progression/skills/parameters/TrackEarningCritAmountParameterImpls.h"
#include "progression/skills/parameters/TrackEarningCritChanceParameterImpls.h"

namespace tindrel::testing {

// The eight handlers, as the project container binds them.
inline std::vector<std::shared_ptr<IParameterImpl>> AllParameterHandlers(const std::shared_ptr<Contexts>& world) {
    // All handlers share the given contexts, so they change the same parameter entities.
    // ParameterService refuses two handlers for one type and throws KeyNotFoundException for a
    // type without one, so each type belongs here exactly once, and a new parameter type needs a
    // line of its own.
    return {std::make_shared<SpeedParameterImpls>(world),
            std::make_shared<IncomeParameterImpls>(world),
            std::make_shared<CatShopDiscountEarningParameterImpls>(world),
            std::make_shared<OfflineEarningParameterImpls>(world),
            std::make_shared<TrackEarningCritAmountParameterImpls>(world),
            std::make_shared<TrackEarningCritChanceParameterImpls>(world),
            std::make_shared<MapLocationIncomeEarningParameterImpls>(world),
            std::make_shared<AdditionalHangarsParameterImpls>(world)};
}

}  // namespace tindrel::testing
