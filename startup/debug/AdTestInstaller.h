#pragma once

#include <memory>

#include "platform/di/Installer.h"
#include "startup/debug/AppLovinAdTestBehaviour.h"

namespace tindrel {

// The ad test scene of a debug build: the ad SDK (its stand-in) and the ad
// test screen over a canvas of its own, and nothing of the game. Nothing
// loads it by itself; it is there to be loaded by name.
class AdTestInstaller final : public di::Installer {
public:
    static constexpr const char* SceneName = "AdTest";
    static constexpr const char* ContextName = "AdTestContext";

    // The SDK key comes from the environment unless given.
    explicit AdTestInstaller(std::shared_ptr<AdTestSettings> settings = nullptr) : _settings(std::move(settings)) {}
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<AdTestSettings> _settings;
};

}  // namespace tindrel
