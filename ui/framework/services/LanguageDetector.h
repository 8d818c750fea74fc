#pragma once

#include <memory>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/engine/IDeviceInfo.h"
#include "ui/framework/services/ILocalizationLanguage.h"
#include "ui/framework/services/LanguageGroups.h"
#include "ui/framework/services/LocalizationData.h"

namespace tindrel {

// Picks the current language from the device's language and the table's
// languages at construction, and moves it on request.
class LanguageDetector final : public ILocalizationLanguage {
public:
    using Interfaces = di::Types<ILocalizationLanguage>;
    using Deps = di::Inject<LocalizationData, LanguageGroups, di::SignalBus, engine::IDeviceInfo>;

    LanguageDetector(std::shared_ptr<LocalizationData> data, std::shared_ptr<LanguageGroups> groups,
                     std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<engine::IDeviceInfo> deviceInfo);

    const std::vector<Language>& AvailableLanguages() const override { return _availableLanguages; }
    Language CurrentLanguage() const override { return _currentLanguage; }
    void SetCurrentLanguage(Language language) override;
    void SetLanguage(int index) override;
    void NextLanguage() override;
    void PreviousLanguage() override;
    // That language when the table has it, else the last one it has.
    void SetLanguage(Language language);

private:
    int Position() const;

    std::vector<Language> _availableLanguages;
    std::shared_ptr<di::SignalBus> _signalBus;
    Language _currentLanguage = Language::English;
};

}  // namespace tindrel
