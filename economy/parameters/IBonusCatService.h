#pragma once

#include <gmpxx.h>

#include "platform/rx/IObservable.h"

namespace tindrel {

// Applies the speed, income and location-income parameters to every unit's live
// parameters and publishes the track's income per second.
class IBonusCatService {
public:
    virtual ~IBonusCatService() = default;

    // The track's income per second, pushed at every recomputation.
    virtual const rx::IObservable<mpz_class>& OnIncomePerS() const = 0;
    // Rebuilds every unit's parameters from its base and the three parameters,
    // then republishes the income per second.
    virtual void RecalculateParameters() = 0;
};

}  // namespace tindrel
