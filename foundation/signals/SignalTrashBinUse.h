#pragma once

namespace tindrel {

struct SignalTrashBinUse {};

}  // namespace tindrel
