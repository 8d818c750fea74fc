/*
 * Finds an offer row by its exact, case-sensitive key and builds the table from JSON text through
 * ReadTable.
 */
#include "foundation/content/offers/OfferSettingsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const tindrel::OfferSettingsVo& OfferSettingsDatabase::GetOfferByKey(const std::string& key) const {
    const tindrel::OfferSettingsVo* row =
        FindFirst(offerSettingsVo, [&](const tindrel::OfferSettingsVo& r) { return r.Key == key; });
    // The miss has to leave by exception, because the next line dereferences row.
    if (row == nullptr) ThrowContentMiss("[OfferSettingsDatabase] Offer with key: " + key + " not found");
    return *row;
}

std::shared_ptr<OfferSettingsDatabase> OfferSettingsDatabase::ReadJson(std::string_view text) {
    return ReadTable<OfferSettingsDatabase>(text);
}

}  // namespace tindrel
