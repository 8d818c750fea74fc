#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/InclomeLevelPlace.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Track places per player level. Reading refuses negative levels and levels that
// do not rise from row to row, since GetPlaces walks the rows in order.
class IncomeSettings final : public IIncomeSettings {
public:
    static constexpr std::string_view TableName = "income_config";
    static std::shared_ptr<IncomeSettings> ReadJson(std::string_view text);

    int32_t MaxPlaces() const override { return _maxPlaces; }
    int32_t LapDistance() const override { return _lapDistance; }
    int32_t GetPlaces(int32_t level) const override;
    int32_t GetPlaceByLevel(int32_t level) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_maxPlaces", &IncomeSettings::_maxPlaces),
                            json::Field("_lapDistance", &IncomeSettings::_lapDistance),
                            json::Field("_levels", &IncomeSettings::_levels));
    }

private:
    int32_t _maxPlaces = 0;
    int32_t _lapDistance = 0;
    std::vector<InclomeLevelPlace> _levels;
};

}  // namespace tindrel
