#pragma once

#include "ui/framework/effects/ExperienceFxView.h"
#include "ui/framework/effects/FxPool.h"
#include "ui/framework/effects/IFxPool.h"

namespace tindrel {

// The game scene's pool of flying experience trails.
class ExperienceFxPool final : public FxPool<ExperienceFxView, IExperienceFxPool> {
public:
    using FxPool::FxPool;
};

}  // namespace tindrel
