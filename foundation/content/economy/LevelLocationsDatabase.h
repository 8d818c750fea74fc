/*
 * Keeps the locations in the order of the JSON array, and that order decides which one is last.
 * All getters return references into the one vector, so they hold only as long as the table does.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Reading refuses a text without locations: GetLastLocation needs one.
class LevelLocationsDatabase final : public ILevelLocationsDatabase {
public:
    static constexpr std::string_view TableName = "level_locations_config";
    static std::shared_ptr<LevelLocationsDatabase> ReadJson(std::string_view text);

    // May be empty on a table that did not come from ReadJson.
    const std::vector<LocationVo>& GetLocations() const override { return _locations; }
    const LocationVo& GetLocationById(int32_t id) const override;
    const LocationVo& GetLastLocation() const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_locations", &LevelLocationsDatabase::_locations));
    }

private:
    std::vector<LocationVo> _locations;
};

}  // namespace tindrel
