#pragma once

#include <cstdint>

namespace tindrel {

// A coach card was selected: fired by CoachSelectionSystem a frame later; counted by GameEventsCollector.
struct SignalCoachSelected {
    int32_t CardId = 0;

    SignalCoachSelected() = default;
    explicit SignalCoachSelected(int32_t cardId) : CardId(cardId) {}
};

}  // namespace tindrel
