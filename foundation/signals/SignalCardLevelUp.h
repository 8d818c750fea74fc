#pragma once

namespace tindrel {

// The backend confirmed a card level-up.
struct SignalCardLevelUp {};

}  // namespace tindrel
