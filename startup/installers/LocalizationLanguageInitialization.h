#pragma once

#include <memory>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IDeviceInfo.h"
#include "ui/framework/services/ILocalizationLanguage.h"

namespace tindrel {

// Sets the language from the device's system language when the project starts,
// whether or not the table carries it; every system language maps to one.
class LocalizationLanguageInitialization final : public di::IInitializable {
public:
    using Deps = di::Inject<ILocalizationLanguage, engine::IDeviceInfo>;

    LocalizationLanguageInitialization(std::shared_ptr<ILocalizationLanguage> localizationLanguage,
                                       std::shared_ptr<engine::IDeviceInfo> deviceInfo)
        : _localizationLanguage(std::move(localizationLanguage)), _deviceInfo(std::move(deviceInfo)) {}

    void Initialize() override;

    static Language FromSystemLanguage(engine::SystemLanguage language);

private:
    std::shared_ptr<ILocalizationLanguage> _localizationLanguage;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
};

}  // namespace tindrel
