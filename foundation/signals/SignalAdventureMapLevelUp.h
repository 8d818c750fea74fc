#pragma once

namespace tindrel {

struct SignalAdventureMapLevelUp {};

}  // namespace tindrel
