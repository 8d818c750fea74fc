/*
 * Keeps the offer settings rows in one vector that is filled from JSON or replaced whole through
 * the setter. Readers get references into that vector instead of copies, so they depend on the
 * table staying alive and unchanged.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/offers/IOffersSettingsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The offer settings table, read from its JSON.
class OfferSettingsDatabase final : public IOffersSettingsDatabase {
public:
    static constexpr std::string_view TableName = "offer_settings_config";
    static std::shared_ptr<OfferSettingsDatabase> ReadJson(std::string_view text);

    const std::vector<tindrel::OfferSettingsVo>& OfferSettingsVos() const override { return offerSettingsVo; }
    // Replaces the whole table; references to rows handed out earlier by GetOfferByKey must not be
    // used afterwards.
    void SetOfferSettingsVos(std::vector<tindrel::OfferSettingsVo> rows) override { offerSettingsVo = std::move(rows); }
    const tindrel::OfferSettingsVo& GetOfferByKey(const std::string& key) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("offerSettingsVo", &OfferSettingsDatabase::offerSettingsVo));
    }

private:
    std::vector<tindrel::OfferSettingsVo> offerSettingsVo;
};

}  // namespace tindrel
