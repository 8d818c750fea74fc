#pragma once

#include <cstdint>

namespace tindrel {

// The card level-up window shows that card.
struct SignalSetCardLevelUp {
    int32_t CardId = 0;

    SignalSetCardLevelUp() = default;
    explicit SignalSetCardLevelUp(int32_t cardId) : CardId(cardId) {}
};

}  // namespace tindrel
