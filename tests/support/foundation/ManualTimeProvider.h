/*
 * Holds one time as two observable values, milliseconds and whole seconds, and moves only when a
 * test calls a setter. The setters for time all end in SetMilliseconds, which keeps the two in
 * step.
 */
#pragma once

#include "foundation/interfaces/ITimeProvider.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel::testing {

// A server clock that tests set and advance by hand.
class ManualTimeProvider final : public ITimeProvider {
public:
    explicit ManualTimeProvider(int64_t nowMs = 0) { SetMilliseconds(nowMs); }

    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _ms; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _s; }
    float DeltaTime() const override { return _deltaTime; }

    void SetMilliseconds(int64_t ms) {
        _ms.SetValue(ms);
        // Integer division drops the remainder: 1999 ms gives 1 s. This value is set second, so a
        // listener that runs during the millisecond update still reads the old seconds.
        _s.SetValue(ms / 1000);
    }
    void SetSeconds(int64_t s) { SetMilliseconds(s * 1000); }
    // The clock's own once-a-second step.
    void AdvanceSecond() { SetMilliseconds(_ms.Value() + 1000); }
    // Independent of the time above: changing it does not move the clock, and advancing the clock
    // does not change it.
    void SetDeltaTime(float dt) { _deltaTime = dt; }

private:
    rx::ReactiveProperty<int64_t> _ms{0};
    rx::ReactiveProperty<int64_t> _s{0};
    float _deltaTime = 0.0f;
};

}  // namespace tindrel::testing
