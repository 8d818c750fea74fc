#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/records/BoxSettingVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Which box drops while a unit level is the highest reached.
class BoxesSettings {
public:
    static constexpr std::string_view TableName = "boxes_settings_config";
    static std::shared_ptr<BoxesSettings> ReadJson(std::string_view text);

    const BoxSettingVo& GetBox(int32_t level) const;

    std::vector<BoxSettingVo> Boxes;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Boxes", &BoxesSettings::Boxes)); }
};

}  // namespace tindrel
