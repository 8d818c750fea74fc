#pragma once

#include <memory>

#include "foundation/serialization/settings/SettingsSerialization.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Runs early in the game scene (execution order -100) so the shared settings
// hold the stored switches, or freshly stored defaults, before anyone reads them.
class SettingsService final : public ISettingsService, public di::IInitializable {
public:
    using Deps = di::Inject<SettingsVo, SettingsSerialization, IDataService>;

    SettingsService(std::shared_ptr<SettingsVo> settings, std::shared_ptr<SettingsSerialization> serialization,
                    std::shared_ptr<IDataService> dataService);

    void Initialize() override { Load(); }

    std::shared_ptr<SettingsVo> GetSetting() override { return _settings; }
    void Save() override;
    // Reads the eight switches whatever the document's version says; a text
    // that cannot be read counts as no settings (logged), so defaults are stored.
    void Load() override;
    void SetDefault() override;

private:
    std::shared_ptr<SettingsVo> _settings;
    std::shared_ptr<SettingsSerialization> _serialization;
    std::shared_ptr<IDataService> _dataService;
};

}  // namespace tindrel
