#pragma once

namespace tindrel {

// The auto-merge switch became available: fired by the auto-merge offer; heard by the profile screen.
struct SignalUnclockAutoMergeSwitcher {};

}  // namespace tindrel
