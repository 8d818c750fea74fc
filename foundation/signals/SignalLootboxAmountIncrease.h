#pragma once

namespace tindrel {

// Some lootbox can be opened: fired by CheckLootboxesAmountSystem; heard by the HUD's lootbox badge.
struct SignalLootboxAmountIncrease {};

}  // namespace tindrel
