/*
 * Holds the in-app catalogue as two lists, products and items, which the JSON field list ties to
 * their keys and the IInAppDatabase methods query. GetItems and Get return vectors by value, so
 * changing a result leaves the table as it was.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/offers/IInAppDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The store catalogue, read from its JSON.
class InAppDatabase final : public IInAppDatabase {
public:
    static constexpr std::string_view TableName = "inapp_config";

    static std::shared_ptr<InAppDatabase> ReadJson(std::string_view text);

    std::string GetProductIdByKey(const std::string& key) const override;
    std::string GetProductKeyById(const std::string& id) const override;
    std::vector<InAppItem> GetItems() const override;
    std::vector<InAppProduct> Get() const override;
    std::optional<InAppItem> GetNearestItem(int64_t value) const override;

    // The strings are the JSON keys, so renaming a member is harmless while changing a string
    // changes what is read.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_products", &InAppDatabase::_products),
                            json::Field("_inappItems", &InAppDatabase::_inappItems));
    }

private:
    std::vector<InAppProduct> _products;
    std::vector<InAppItem> _inappItems;
};

}  // namespace tindrel
