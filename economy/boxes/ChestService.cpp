/*
 * Scales the configured chest reward bounds linearly with the level. Initialize has to run before
 * GetByLevel: until it has copied the settings, the bounds and the multiplier are zero, and so is
 * the range returned.
 */
#include "economy/boxes/ChestService.h"

#include <utility>

namespace tindrel {

ChestService::ChestService(std::shared_ptr<IChestsDatabase> chestsDatabase)
    : _chestsDatabase(std::move(chestsDatabase)) {}

void ChestService::Initialize() {
    const MergeChestConfig& config = _chestsDatabase->Config();
    _defaultLowerBound = config.LowerBound;
    _defaultUpperBound = config.UpperBound;
    _perLevelMultiplier = config.Multiplier;
}

void ChestService::Dispose() { _disposable.Dispose(); }

ChestVo ChestService::GetByLevel(int32_t level) const {
    ChestVo chest;
    chest.Level = level;
    // Single precision, in this order, truncated toward zero.
    chest.RewardLowerBound = static_cast<int32_t>(_perLevelMultiplier * static_cast<float>(_defaultLowerBound) *
                                                  static_cast<float>(level));
    // A multiplier of 1.5, an upper bound of 5 and level 3 give 22.5, stored as 22.
    chest.RewardUpperBound = static_cast<int32_t>(_perLevelMultiplier * static_cast<float>(_defaultUpperBound) *
                                                  static_cast<float>(level));
    return chest;
}

}  // namespace tindrel
