#pragma once

#include <cstdint>

#include "platform/core/IClock.h"

namespace tindrel::core {

// A clock that moves only when the test moves it. Starts at the Unix epoch.
class ManualClock final : public IClock {
public:
    ManualClock() = default;
    explicit ManualClock(DateTime now) : _now(now) {}

    DateTime UtcNow() const override { return _now; }

    void Set(DateTime now) { _now = now; }
    void SetUnixMilliseconds(int64_t milliseconds) { _now = DateTime::FromUnixMilliseconds(milliseconds); }
    void Advance(TimeSpan span) { _now = _now + span; }
    void AdvanceMilliseconds(int64_t milliseconds) { Advance(TimeSpan::FromMilliseconds(milliseconds)); }
    void AdvanceSeconds(int64_t seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

private:
    DateTime _now = DateTime::UnixEpoch();
};

}  // namespace tindrel::core
