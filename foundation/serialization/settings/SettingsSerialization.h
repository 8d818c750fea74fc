#pragma once

#include <memory>

#include "foundation/serialization/SerializationManager.h"
#include "foundation/serialization/settings/SettingsWriter.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The settings document has had one version so far: no migrations.
class SettingsSerialization final : public SerializationManager<SettingsVo, SettingsMigratable> {
public:
    using Deps = di::Inject<Writer<SettingsVo, SettingsMigratable>>;

    explicit SettingsSerialization(std::shared_ptr<Writer<SettingsVo, SettingsMigratable>> writer)
        : SerializationManager<SettingsVo, SettingsMigratable>(std::move(writer)) {}

protected:
    MigrationTable ResolveMigrations() override { return {}; }
};

}  // namespace tindrel
