#pragma once

#include "webapi/records/MergeChestConfig.h"

namespace tindrel {

// The merge chests' reward bounds and multiplier; replaceable by a downloaded config.
class IChestsDatabase {
public:
    virtual ~IChestsDatabase() = default;

    virtual const MergeChestConfig& Config() const = 0;
    virtual void SetConfig(const MergeChestConfig& config) = 0;
};

}  // namespace tindrel
