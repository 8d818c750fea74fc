#pragma once

namespace tindrel {

struct SignalNotEnoughLootboxes {};

}  // namespace tindrel
