/*
 * Answers whether a device id is listed in the tester table, and reads that table from its JSON
 * text.
 */
#include "foundation/content/settings/TesterDeviceIdDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

bool TesterDeviceIdDatabase::IsTestDevice(const std::string& deviceId) const {
    // An id without a row gives false rather than an error, and the comparison is exact, letter
    // case included.
    return FindFirst(Testers, [&](const TesterDeviceIdVo& r) { return r.DeviceId == deviceId; }) != nullptr;
}

std::shared_ptr<TesterDeviceIdDatabase> TesterDeviceIdDatabase::ReadJson(std::string_view text) {
    return ReadTable<TesterDeviceIdDatabase>(text);
}

}  // namespace tindrel
