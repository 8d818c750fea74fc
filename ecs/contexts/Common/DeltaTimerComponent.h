#pragma once

#include <cstdint>

#include "platform/ecs/IComponent.h"

namespace tindrel {

// A timer value with a time delta kept beside it. The generated members set only
// Value; the delta is the component's own and nothing else writes it. Shared by the
// coach and lootbox timer components, which the contexts declare as classes of their own.
class DeltaTimerComponent : public ecs::IComponent {
public:
    int64_t Value = 0;

    void SetTimeDelta(int32_t delta) { _timeDelta = delta; }
    int32_t GetTimeDelta() const { return _timeDelta; }

private:
    int32_t _timeDelta = 0;
};

}  // namespace tindrel
