#pragma once

#include "platform/core/IClock.h"

namespace tindrel::core {

// The operating system's wall clock.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
};

}  // namespace tindrel::core
