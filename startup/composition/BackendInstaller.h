#pragma once

#include <memory>

#include "platform/di/Installer.h"
#include "webapi/api/IWebApiAssets.h"
#include "startup/composition/CompositionSettings.h"

namespace tindrel {

// The project's side of the backend: the web API client over the web transport,
// the facade over it, the plain GET service and the server clock.
class BackendInstaller final : public di::Installer {
public:
    explicit BackendInstaller(CompositionSettings settings) : _settings(std::move(settings)) {}

    void InstallBindings(di::Container& container) override;

    // The web API client over the bound transport and preferences, reading these assets.
    static void BindWebApiClient(di::Container& container, std::shared_ptr<IWebApiAssets> assets);

private:
    CompositionSettings _settings;
};

}  // namespace tindrel
