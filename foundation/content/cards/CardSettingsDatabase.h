/*
 * Holds the card settings rows in one vector, filled from JSON through JsonFields or replaced
 * whole by the setter, and hands out references into it.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The card settings table, read from its JSON.
class CardSettingsDatabase final : public ICardSettingsDatabase {
public:
    static constexpr std::string_view TableName = "cards_settings_config";
    static std::shared_ptr<CardSettingsDatabase> ReadJson(std::string_view text);

    const std::vector<CardSettingsVo>& CardSettingsVos() const override { return cardSettingsVos; }
    // Replacing the rows invalidates every reference and pointer into the old ones, including
    // results of Get, so callers must look them up again.
    void SetCardSettingsVos(std::vector<CardSettingsVo> rows) override { cardSettingsVos = std::move(rows); }
    const CardSettingsVo& Get(int32_t id) const override;

    static constexpr auto JsonFields() {
        // The string is the key in the JSON text; renaming it alone would leave the list empty for
        // existing assets.
        return json::Fields(json::Field("cardSettingsVos", &CardSettingsDatabase::cardSettingsVos));
    }

private:
    std::vector<CardSettingsVo> cardSettingsVos;
};

}  // namespace tindrel
