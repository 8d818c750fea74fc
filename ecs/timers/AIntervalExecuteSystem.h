#pragma once

#include <memory>

#include "foundation/interfaces/ITimeProvider.h"
#include "platform/ecs/IExecuteSystem.h"

namespace tindrel {

// Runs UpdateInterval once for every whole Interval of frame time: a long frame runs
// it several times and the remainder carries over. An interval that is not above 0
// is refused with a log and the system idles until a valid one is set.
class AIntervalExecuteSystem : public ecs::IExecuteSystem {
public:
    explicit AIntervalExecuteSystem(std::shared_ptr<ITimeProvider> timeProvider);

    float Interval() const { return _interval; }
    void Interval(float interval) { SetInterval(interval); }
    void SetInterval(float interval);
    // At most that many runs in one Execute (0: no limit); a longer backlog is
    // dropped, so a tiny interval or a long frame cannot pile up work.
    void SetMaxStepsPerExecute(int maxSteps) { _maxStepsPerExecute = maxSteps > 0 ? maxSteps : 0; }

    void Execute() override;

protected:
    virtual void UpdateInterval() = 0;

private:
    void LogRefused(float interval);

    std::shared_ptr<ITimeProvider> _timeProvider;
    float _accumulator = 0.0f;
    float _interval = 0.0f;
    bool _refusalLogged = false;
    int _maxStepsPerExecute = 0;
};

}  // namespace tindrel
