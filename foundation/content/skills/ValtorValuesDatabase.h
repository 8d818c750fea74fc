/*
 * Pairs a list of value rows with one set of coefficients, and maps both to JSON so that the table
 * can be read from text.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/skills/IValtorValuesDatabase.h"
#include "foundation/settings/ValtorCoefficientVo.h"
#include "foundation/settings/ValtorValueVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Neither bound nor read; a table that can be filled and exported.
class ValtorValuesDatabase final : public IValtorValuesDatabase {
public:
    static constexpr std::string_view TableName = "valtor_values_config";
    static std::shared_ptr<ValtorValuesDatabase> ReadJson(std::string_view text);

    std::vector<ValtorValueVo> values;
    ValtorCoefficientVo coefficients;

    static constexpr auto JsonFields() {
        // The quoted names are the keys in the data: changing one needs the data changed too,
        // while the members can be renamed freely.
        return json::Fields(json::Field("values", &ValtorValuesDatabase::values),
                            json::Field("coefficients", &ValtorValuesDatabase::coefficients));
    }
};

}  // namespace tindrel
