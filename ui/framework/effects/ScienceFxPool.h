#pragma once

#include "ui/framework/effects/ScienceFxView.h"
#include "ui/framework/effects/FxPool.h"
#include "ui/framework/effects/IFxPool.h"

namespace tindrel {

// The game scene's pool of flying science flasks.
class ScienceFxPool final : public FxPool<ScienceFxView, IScienceFxPool> {
public:
    using FxPool::FxPool;
};

}  // namespace tindrel
