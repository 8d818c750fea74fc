#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Completes after a number of update frames (1: the next frame, never the one Do ran in).
class WaitingFrameProcess final : public Process {
public:
    WaitingFrameProcess(std::shared_ptr<rx::Scheduler> scheduler, int frameAmount)
        : _scheduler(std::move(scheduler)), _frameAmount(frameAmount) {}

    void Do(std::function<void()> onComplete) override;

private:
    std::shared_ptr<rx::Scheduler> _scheduler;
    int _frameAmount;
    rx::Disposable _disposable;
};

}  // namespace tindrel
