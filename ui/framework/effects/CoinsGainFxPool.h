#pragma once

#include "ui/framework/effects/CoinsGainFxView.h"
#include "ui/framework/effects/FxPool.h"
#include "ui/framework/effects/IFxPool.h"

namespace tindrel {

// The game scene's pool of lap amounts over the finish line.
class CoinsGainFxPool final : public FxPool<CoinsGainFxView, ICoinsGainFxPool> {
public:
    using FxPool::FxPool;
};

}  // namespace tindrel
