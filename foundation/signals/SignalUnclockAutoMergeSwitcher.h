#pragma once

namespace tindrel {

struct SignalUnclockAutoMergeSwitcher {};

}  // namespace tindrel
