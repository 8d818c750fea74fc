#pragma once

#include "ui/framework/effects/ValtorFxView.h"
#include "ui/framework/effects/FxPool.h"
#include "ui/framework/effects/IFxPool.h"

namespace tindrel {

// The game scene's pool of flying platform-currency coins.
class ValtorFxPool final : public FxPool<ValtorFxView, IValtorFxPool> {
public:
    using FxPool::FxPool;
};

}  // namespace tindrel
