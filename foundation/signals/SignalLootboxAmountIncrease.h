#pragma once

namespace tindrel {

struct SignalLootboxAmountIncrease {};

}  // namespace tindrel
