#pragma once

namespace tindrel {

// Ask the player to rate the game.
struct SignalShowRateUs {};

}  // namespace tindrel
