#pragma once

namespace tindrel {

// A lootbox open refused for want of one: fired by CheckLootboxAmountSystem; the waiting screen handles it.
struct SignalNotEnoughLootboxes {};

}  // namespace tindrel
