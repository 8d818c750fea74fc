#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/currency/Currency.h"
#include "foundation/currency/CurrencyStringVo.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/items/JsonCodecs.h"
#include "foundation/items/UnitParametersVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One row of the items table: a unit level. Units refer to their row and never
// change it.
struct ItemVo {
    std::string Name;
    int32_t Id = 0;
    int32_t Level = 0;
    UnitParametersVo Parameters;
    std::vector<CurrencyStringVo> Prices;
    // A row whose UpgradeLevel equals its Level gets no free upgrade when bought.
    int32_t UpgradeLevel = 0;

    // The first configured price of that type; zero of that type when none is.
    // A price text that is not an integer fails with core::FormatException.
    Currency GetPrice(ECurrencyType type) const;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &ItemVo::Name), json::Field("Id", &ItemVo::Id),
                            json::Field("Level", &ItemVo::Level), json::Field("Parameters", &ItemVo::Parameters),
                            json::Field("Prices", &ItemVo::Prices), json::Field("UpgradeLevel", &ItemVo::UpgradeLevel));
    }
};

}  // namespace tindrel
