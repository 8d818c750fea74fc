#pragma once

#include "ui/framework/effects/CoinFxView.h"
#include "ui/framework/effects/FxPool.h"
#include "ui/framework/effects/IFxPool.h"

namespace tindrel {

// The game scene's pool of flying coins.
class CoinFxPool final : public FxPool<CoinFxView, ICoinFxPool> {
public:
    using FxPool::FxPool;
};

}  // namespace tindrel
