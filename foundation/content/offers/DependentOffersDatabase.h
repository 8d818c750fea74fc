/*
 * Owns the dependent offer rows and serves them whole, by own key, or by the key they depend on.
 * Rows are returned by reference or pointer into the vector, so none may be used after the table
 * is gone.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/offers/IDependentOffersDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The dependent offers table, read from its JSON.
class DependentOffersDatabase final : public IDependentOffersDatabase {
public:
    static constexpr std::string_view TableName = "dependent_offers_config";
    static std::shared_ptr<DependentOffersDatabase> ReadJson(std::string_view text);

    const std::vector<DependentOffersVo>& GetDependentOffersExchanges() const override { return _dependentOffersVos; }
    const DependentOffersVo& GetByKey(const std::string& offerKey) const override;
    // If several offers depend on one key, only the first in table order is returned; use the full
    // list to reach the others.
    const DependentOffersVo* GetDependency(const std::string& offerKey) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_dependentOffersVos", &DependentOffersDatabase::_dependentOffersVos));
    }

private:
    std::vector<DependentOffersVo> _dependentOffersVos;
};

}  // namespace tindrel
