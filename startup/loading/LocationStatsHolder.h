#pragma once

#include <cstdint>
#include <vector>

#include "economy/locations/ILocationStatsHolder.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The backend's location statistics as the loading read them: empty until the
// location step of the game load sets them.
class LocationStatsHolder final : public ILocationStatsHolder {
public:
    using Deps = di::Inject<>;
    using Interfaces = di::Types<ILocationStatsHolder>;

    int32_t Level() const override { return _level; }
    const std::vector<int32_t>& AvailableChests() const { return _availableChests; }

    void Set(int32_t level, std::vector<int32_t> availableChests) {
        _level = level;
        _availableChests = std::move(availableChests);
    }

private:
    int32_t _level = 0;
    std::vector<int32_t> _availableChests;
};

}  // namespace tindrel
