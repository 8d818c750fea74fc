#pragma once

namespace tindrel {

// A unit went to the trash bin: fired by the board after the drop; heard by the HUD.
struct SignalTrashBinUse {};

}  // namespace tindrel
