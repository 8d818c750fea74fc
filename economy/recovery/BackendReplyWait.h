#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// The end of a loading step that waits on backend replies. The replies end it
// through Complete; a failed request (the facade reports it as
// SignalValtorApiError, which names no request) or the time-out end it through
// the give-up action first. Either way the completion runs once, so the
// loading pipeline never stalls on a reply that will not come.
class BackendReplyWait {
public:
    // Longer than a request's own time-out, which the facade reports as a failure.
    static constexpr float TimeoutSeconds = 75.0f;

    BackendReplyWait(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<rx::Scheduler> scheduler,
                     std::string tag);

    void Start(std::function<void()> onComplete, std::function<void()> onGiveUp);
    bool IsWaiting() const { return static_cast<bool>(_onComplete); }
    void Complete();

private:
    void GiveUp(const std::string& reason);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::string _tag;
    std::function<void()> _onComplete;
    std::function<void()> _onGiveUp;
    rx::CompositeDisposable _watch;
};

}  // namespace tindrel
