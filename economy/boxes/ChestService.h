/*
 * Declares the lookup of a chest's reward range by level and the service behind it, which computes
 * each range from settings held in its own fields, not from a stored table of levels.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/economy/IChestsDatabase.h"
#include "foundation/records/ChestVo.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IChestsService {
public:
    virtual ~IChestsService() = default;
    // The merge chest's reward range at that level.
    virtual ChestVo GetByLevel(int32_t level) const = 0;
};

// Reads the chest settings once, at start.
class ChestService final : public IChestsService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IChestsDatabase>;

    explicit ChestService(std::shared_ptr<IChestsDatabase> chestsDatabase);

    void Initialize() override;
    void Dispose() override;

    // The level is not checked: level 0 gives a range of 0 to 0.
    ChestVo GetByLevel(int32_t level) const override;

private:
    std::shared_ptr<IChestsDatabase> _chestsDatabase;
    rx::CompositeDisposable _disposable;
    // Copies taken in Initialize, so a later change to the configuration does not reach them.
    int32_t _defaultLowerBound = 0;
    int32_t _defaultUpperBound = 0;
    float _perLevelMultiplier = 0.0f;
};

}  // namespace tindrel
