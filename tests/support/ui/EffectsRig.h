#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/IRandom.h"
#include "platform/core/SeededRandom.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/effects/EffectsInstaller.h"

namespace tindrel::testing {

// The game's own effect templates in the rig's content folder, and the scene's
// effects bound in its container (with a seeded random unless one is bound).
inline void InstallGameEffects(StageRig& rig, std::shared_ptr<core::IRandom> random = nullptr) {
    for (const char* screen : {"CoinFx", "ScienceFx", "ValtorFx", "ExperienceFx", "CoinsGainFx", "TouchFx"}) {
        std::ifstream in(std::filesystem::path(TINDREL_SOURCE_DIR) / "content" / "screens" / (std::string(screen) + ".json"),
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        rig.Content.WriteScreen(screen, text.str());
    }
    rig.Container.Bind<core::IRandom>().FromInstance(random ? random : std::make_shared<core::SeededRandom>());
    InstallEffects(rig.Container);
}

}  // namespace tindrel::testing
