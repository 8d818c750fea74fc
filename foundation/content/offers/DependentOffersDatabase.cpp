/*
 * Searches the same offer rows in two directions: by an offer's own key, or by the key it depends
 * on.
 */
#include "foundation/content/offers/DependentOffersDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const DependentOffersVo& DependentOffersDatabase::GetByKey(const std::string& offerKey) const {
    const DependentOffersVo* row =
        FindFirst(_dependentOffersVos, [&](const DependentOffersVo& r) { return r.OfferKey == offerKey; });
    if (row == nullptr) ThrowContentMiss("[DependentOffersDatabase] Not found settings with offer key:" + offerKey);
    return *row;
}

const DependentOffersVo* DependentOffersDatabase::GetDependency(const std::string& offerKey) const {
    // For a row with OfferKey "b" and DependsOn "a", GetByKey("b") and GetDependency("a") both
    // find it. No match gives null here, not a throw, so callers must check.
    return FindFirst(_dependentOffersVos, [&](const DependentOffersVo& r) { return r.DependsOn == offerKey; });
}

std::shared_ptr<DependentOffersDatabase> DependentOffersDatabase::ReadJson(std::string_view text) {
    return ReadTable<DependentOffersDatabase>(text);
}

}  // namespace tindrel
