/*
 * Keeps the science packs in their stored order, gives out the whole list and backs the three
 * single-pack lookups. There is no setter, so the rows stay as ReadJson left them and returned
 * references hold while the object lives.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The science exchange table, read from its JSON.
class ScienceExchangeDatabase final : public IScienceExchangeDatabase {
public:
    static constexpr std::string_view TableName = "science_exchange_config";
    static std::shared_ptr<ScienceExchangeDatabase> ReadJson(std::string_view text);

    // Returned by reference, so a caller that outlives the database must copy the list.
    const std::vector<ScienceExchangeVo>& GetScienceExchanges() const override { return _scienceExchangeVos; }
    const ScienceExchangeVo& GetByName(const std::string& key) const override;
    const ScienceExchangeVo& GetByValtor(int32_t price) const override;
    const ScienceExchangeVo& GetByScience(int32_t science) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_scienceExchangeVos", &ScienceExchangeDatabase::_scienceExchangeVos));
    }

private:
    std::vector<ScienceExchangeVo> _scienceExchangeVos;
};

}  // namespace tindrel
