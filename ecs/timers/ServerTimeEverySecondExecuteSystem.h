#pragma once

#include <cstdint>
#include <memory>

#include "foundation/interfaces/ITimeProvider.h"
#include "platform/di/Hooks.h"
#include "platform/ecs/IExecuteSystem.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Does its work once per change of the server clock (about once a second), in the
// bootstrap's execute step. The clock only marks the system dirty; several changes
// between two frames give one run. The clock subscription lives from the container's
// initialize hook to its dispose hook, across bootstrap resets.
class ServerTimeEverySecondExecuteSystem : public ecs::IExecuteSystem,
                                           public di::IInitializable,
                                           public di::IDisposeHook {
public:
    explicit ServerTimeEverySecondExecuteSystem(std::shared_ptr<ITimeProvider> timeProvider);
    ~ServerTimeEverySecondExecuteSystem() override;

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

protected:
    virtual void UpdateServerTime(int64_t serverTime) = 0;

    ITimeProvider& timeProvider() const { return *_timeProvider; }

private:
    std::shared_ptr<ITimeProvider> _timeProvider;
    int64_t _previousServerTime = 0;
    bool _isDirty = false;
    rx::Disposable _disposable;
};

}  // namespace tindrel
