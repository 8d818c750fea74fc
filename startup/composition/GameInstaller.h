#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/di/Installer.h"
#include "startup/composition/CompositionSettings.h"

namespace tindrel {

// The game scene's container ("GameContext"): the item usables and factories,
// the game signals, the config rebinding, the game services with their
// execution orders, the game's tables, the auras and the game's entity world.
// Runs when the loading pipeline runs the context, after the player's data has
// been loaded.
class GameInstaller final : public di::Installer {
public:
    GameInstaller(CompositionSettings settings, const SystemInstallRegistry& registry)
        : _settings(std::move(settings)), _registry(&registry) {}

    void InstallBindings(di::Container& container) override;

private:
    CompositionSettings _settings;
    const SystemInstallRegistry* _registry;
};

}  // namespace tindrel
