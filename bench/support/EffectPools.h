#pragma once

#include <memory>

#include "platform/core/SeededRandom.h"
#include "platform/di/Container.h"
#include "ui/framework/effects/EffectsInstaller.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::bench {

// A fresh scene container with the effect pools over the stage, bound as the
// game scene binds them, so a cold run pays for making every pool.
inline void BindEffectPools(di::Container& child, const std::shared_ptr<UiStage>& stage) {
    child.Bind<UiStage>().FromInstance(stage);
    child.Bind<SceneCanvases>().FromInstance(std::make_shared<SceneCanvases>(stage));
    child.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>(7u));
    InstallEffects(child);
}

}  // namespace tindrel::bench
