#pragma once

namespace tindrel {

// A unit was upgraded for free: fired by the free-upgrade window; counted by GameEventsCollector.
struct SignalUpgradeUnitEvent {};

}  // namespace tindrel
