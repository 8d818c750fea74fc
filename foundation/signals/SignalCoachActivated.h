#pragma once

#include <cstdint>

namespace tindrel {

// A coach card was activated: fired by CoachActivationSystem; counted by GameEventsCollector.
struct SignalCoachActivated {
    int32_t CardId = 0;

    SignalCoachActivated() = default;
    explicit SignalCoachActivated(int32_t cardId) : CardId(cardId) {}
};

}  // namespace tindrel
