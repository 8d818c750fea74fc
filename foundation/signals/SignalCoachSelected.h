#pragma once

#include <cstdint>

namespace tindrel {

struct SignalCoachSelected {
    int32_t CardId = 0;

    SignalCoachSelected() = default;
    explicit SignalCoachSelected(int32_t cardId) : CardId(cardId) {}
};

}  // namespace tindrel
