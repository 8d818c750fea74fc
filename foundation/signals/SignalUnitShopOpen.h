#pragma once

namespace tindrel {

struct SignalUnitShopOpen {};

}  // namespace tindrel
