#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/items/ItemVo.h"
#include "platform/json/Codec.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The unit models, one per level. Rows are shared with the units built from them
// (Unit::Model), which is why the table keeps each row behind a pointer. A new
// table is empty; reading refuses a text without models.
class ItemsDatabase {
public:
    using Models = std::vector<std::shared_ptr<const ItemVo>>;

    static constexpr std::string_view TableName = "items_config";
    static std::shared_ptr<ItemsDatabase> ReadJson(std::string_view text);

    std::shared_ptr<const ItemVo> Get(int32_t id) const;
    std::shared_ptr<const ItemVo> GetByName(const std::string& name) const;
    std::shared_ptr<const ItemVo> GetByLevel(int32_t level) const;
    // Every model of at least that level, in table order; empty when none.
    Models GetByLowerLevel(int32_t from) const;
    // The greatest level of all models.
    int32_t GetMaxLevel() const;

    const Models& GetItems() const { return _array.Rows; }

    // The rows as the JSON array of ItemVo objects.
    struct ModelList {
        Models Rows;
    };

    static constexpr auto JsonFields() { return json::Fields(json::Field("_array", &ItemsDatabase::_array)); }

private:
    ModelList _array;
};

}  // namespace tindrel

namespace tindrel::json {

template <>
struct Codec<ItemsDatabase::ModelList> {
    static Json Write(const ItemsDatabase::ModelList& list) {
        Json out = Json::array();
        for (const auto& row : list.Rows) out.push_back(WriteValue(*row));
        return out;
    }

    static void Read(const Json& node, ItemsDatabase::ModelList& target, ReadContext& context) {
        std::vector<ItemVo> rows;
        ReadValue(node, rows, context);
        ItemsDatabase::Models models;
        models.reserve(rows.size());
        for (auto& row : rows) models.push_back(std::make_shared<const ItemVo>(std::move(row)));
        target.Rows = std::move(models);
    }
};

}  // namespace tindrel::json
