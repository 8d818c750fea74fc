#include "foundation/content/settings/TesterDeviceIdDatabase.h"

#include "foundation/content/ContentErrors.h"

namespace tindrel {

bool TesterDeviceIdDatabase::IsTestDevice(const std::string& deviceId) const {
    return FindFirst(Testers, [&](const TesterDeviceIdVo& r) { return r.DeviceId == deviceId; }) != nullptr;
}

}  // namespace tindrel
