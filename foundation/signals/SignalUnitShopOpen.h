#pragma once

namespace tindrel {

// The unit shop opened: fired by the HUD's shop button; counted by GameEventsCollector.
struct SignalUnitShopOpen {};

}  // namespace tindrel
