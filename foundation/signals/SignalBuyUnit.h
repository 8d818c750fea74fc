#pragma once

namespace tindrel {

struct SignalBuyUnit {};

}  // namespace tindrel
