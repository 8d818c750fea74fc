#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/skills/IBonusPowerDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Bound but read by nothing yet: kept so the table can be filled and exported.
class BonusPowerDatabase final : public IBonusPowerDatabase {
public:
    static constexpr std::string_view TableName = "bonus_power_config";
    static std::shared_ptr<BonusPowerDatabase> ReadJson(std::string_view text);

    const std::vector<BonusPowerVo>& BonusPowerVos() const override { return bonusPowerVos; }
    void SetBonusPowerVos(std::vector<BonusPowerVo> rows) override { bonusPowerVos = std::move(rows); }

    static constexpr auto JsonFields() { return json::Fields(json::Field("bonusPowerVos", &BonusPowerDatabase::bonusPowerVos)); }

private:
    std::vector<BonusPowerVo> bonusPowerVos;
};

}  // namespace tindrel
