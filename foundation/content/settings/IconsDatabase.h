/*
 * Supplies the rows and the message name that the inherited AIconsDatabase::Get needs for its
 * look-up. The rows come from JSON or from SetIcons.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/settings/IIconsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The icon table, read from its JSON.
class IconsDatabase final : public IIconsDatabase {
public:
    static constexpr std::string_view TableName = "icons_config";
    static std::shared_ptr<IconsDatabase> ReadJson(std::string_view text);

    const std::vector<IconsVo>& Icons() const override { return Sprites; }
    // Replaces the whole list, so sprite references obtained earlier from Get must not be used
    // afterwards.
    void SetIcons(std::vector<IconsVo> icons) override { Sprites = std::move(icons); }
    std::string_view DbName() const override { return "IconsDatabase"; }

    std::vector<IconsVo> Sprites;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Sprites", &IconsDatabase::Sprites)); }
};

}  // namespace tindrel
