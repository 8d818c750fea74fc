#pragma once

namespace tindrel {

struct SignalUpgradeUnitEvent {};

}  // namespace tindrel
