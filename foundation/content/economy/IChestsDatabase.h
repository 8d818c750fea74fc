#pragma once

#include "webapi/records/MergeChestConfig.h"

namespace tindrel {

class IChestsDatabase {
public:
    virtual ~IChestsDatabase() = default;

    virtual const MergeChestConfig& Config() const = 0;
    virtual void SetConfig(const MergeChestConfig& config) = 0;
};

}  // namespace tindrel
