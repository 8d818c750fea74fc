#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/json/Fields.h"

namespace tindrel {

// The client's version number, compared with the backend's at start.
struct VersionSetting {
    static constexpr std::string_view TableName = "version_config";
    static std::shared_ptr<VersionSetting> ReadJson(std::string_view text);

    int32_t Version = 0;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Version", &VersionSetting::Version)); }
};

}  // namespace tindrel
