/*
 * Reads the location settings table and finds a location's row by id with a front-to-back scan.
 */
#include "foundation/content/economy/LevelLocationSettingsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const LocationSettingVo& LevelLocationSettingsDatabase::GetLocationSettingById(int32_t locationId) const {
    const LocationSettingVo* row =
        FindFirst(_settings, [&](const LocationSettingVo& r) { return r.LocationId == locationId; });
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[LevelLocationSettingsDatabase] Location setting with id: {0} not found", {locationId}));
    }
    // The reference points into the table's own vector, so it is good only while the table lives.
    // An id without a row never gets here, as the throw above ends the call.
    return *row;
}

std::shared_ptr<LevelLocationSettingsDatabase> LevelLocationSettingsDatabase::ReadJson(std::string_view text) {
    return ReadTable<LevelLocationSettingsDatabase>(text);
}

}  // namespace tindrel
