/*
 * Reads the map's locations, refuses a text that has none, and serves rows by id or by position.
 */
#include "foundation/content/economy/LevelLocationsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "foundation/content/TableChecks.h"
#include "platform/core/Format.h"

namespace tindrel {

const LocationVo& LevelLocationsDatabase::GetLocationById(int32_t id) const {
    const LocationVo* row = FindFirst(_locations, [&](const LocationVo& r) { return r.Id == id; });
    if (row == nullptr) ThrowContentMiss(core::Format("[LevelLocationsDatabase] Can't find location with id: {0}", {id}));
    return *row;
}

const LocationVo& LevelLocationsDatabase::GetLastLocation() const {
    // A table built without ReadJson starts with no rows, and calling back() on an empty vector is
    // undefined, so the check stays here too.
    if (_locations.empty()) ThrowEmptyTable("LevelLocationsDatabase");
    // Last means last in table order, not the greatest id: ids 1, 3, 2 give the row with id 2.
    return _locations.back();
}

std::shared_ptr<LevelLocationsDatabase> LevelLocationsDatabase::ReadJson(std::string_view text) {
    auto table = ReadTable<LevelLocationsDatabase>(text);
    // GetLastLocation needs a row to give.
    TableChecks("LevelLocationsDatabase", TableName, "_locations").HasRows(table->_locations.size());
    return table;
}

}  // namespace tindrel
