/*
 * Supplies the shop's rows and message name to the inherited AIconsDatabase::Get, which does the
 * look-up. The rows come from JSON or from SetIcons.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/settings/IShopIconsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The shop icon table, read from its JSON.
class ShopIconsDatabase final : public IShopIconsDatabase {
public:
    static constexpr std::string_view TableName = "shop_icons_config";
    static std::shared_ptr<ShopIconsDatabase> ReadJson(std::string_view text);

    const std::vector<IconsVo>& Icons() const override { return Sprites; }
    // Replaces the whole list, so sprite references obtained earlier from Get must not be used
    // afterwards.
    void SetIcons(std::vector<IconsVo> icons) override { Sprites = std::move(icons); }
    std::string_view DbName() const override { return "ShopIconsDatabase"; }

    std::vector<IconsVo> Sprites;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Sprites", &ShopIconsDatabase::Sprites)); }
};

}  // namespace tindrel
