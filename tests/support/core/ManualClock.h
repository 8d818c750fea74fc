#pragma once

#include <cstdint>

#include "platform/core/IClock.h"

namespace tindrel::testing {

// A clock that moves only when the test moves it. Starts at the Unix epoch.
class ManualClock final : public core::IClock {
public:
    ManualClock() = default;
    explicit ManualClock(core::DateTime now) : _now(now) {}

    core::DateTime UtcNow() const override { return _now; }

    void Set(core::DateTime now) { _now = now; }
    void SetUnixMilliseconds(int64_t milliseconds) { _now = core::DateTime::FromUnixMilliseconds(milliseconds); }
    void Advance(core::TimeSpan span) { _now = _now + span; }
    void AdvanceMilliseconds(int64_t milliseconds) { Advance(core::TimeSpan::FromMilliseconds(milliseconds)); }
    void AdvanceSeconds(int64_t seconds) { Advance(core::TimeSpan::FromSeconds(seconds)); }

private:
    core::DateTime _now = core::DateTime::UnixEpoch();
};

}  // namespace tindrel::testing
