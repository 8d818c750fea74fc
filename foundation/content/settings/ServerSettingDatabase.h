#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/settings/IServerSettingDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A plain record, not an asset: a new one holds the all-zero settings until the
// application settings arrive.
class ServerSettingDatabase final : public IServerSettingDatabase {
public:
    ServerSettingDatabase() = default;
    explicit ServerSettingDatabase(const ServerSettingVo& value) : setting(value) {}
    static std::shared_ptr<ServerSettingDatabase> ReadJson(std::string_view text);

    const ServerSettingVo& Setting() const override { return setting; }
    void SetSetting(const ServerSettingVo& value) override { setting = value; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("setting", &ServerSettingDatabase::setting)); }

private:
    ServerSettingVo setting;
};

}  // namespace tindrel
