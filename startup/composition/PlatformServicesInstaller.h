#pragma once

#include "platform/di/Installer.h"
#include "startup/composition/CompositionSettings.h"

namespace tindrel {

// What the game takes from the machine: the stored preferences and the device
// id under the data folder, the system clock and random source, the network's
// reachability, the web transport (pumped by the frame loop, see
// GameComposition) and the audio back end (silent).
class PlatformServicesInstaller final : public di::Installer {
public:
    explicit PlatformServicesInstaller(CompositionSettings settings) : _settings(std::move(settings)) {}

    void InstallBindings(di::Container& container) override;

private:
    CompositionSettings _settings;
};

}  // namespace tindrel
