#pragma once

namespace tindrel {

// The backend moved the player to the next location: fired by ValtorApiManager; heard by the location map.
struct SignalAdventureMapLevelUp {};

}  // namespace tindrel
