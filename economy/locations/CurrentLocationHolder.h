/*
 * Keeps the location level and the income multiplier as two separate observable values.
 */
#pragma once

#include "economy/locations/ICurrentLocationHolder.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

class CurrentLocationHolder final : public ICurrentLocationHolder {
public:
    const rx::IReadOnlyReactiveProperty<int32_t>& Level() const override { return _level; }
    // Notifies the level's observers at once, so when the level is set before the multiplier they
    // still read the old multiplier.
    void SetLevel(int32_t level) override { _level.SetValueAndForceNotify(level); }
    const rx::IReadOnlyReactiveProperty<int64_t>& Multiplier() const override { return _multiplier; }
    void SetMultiplier(int64_t multiplier) override { _multiplier.SetValueAndForceNotify(multiplier); }

private:
    // Both values read 1 until they are first set.
    rx::ReactiveProperty<int32_t> _level{1};
    rx::ReactiveProperty<int64_t> _multiplier{1};
};

}  // namespace tindrel
