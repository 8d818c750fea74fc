#pragma once

#include <cstdint>

namespace tindrel {

class ILocationInfoService {
public:
    virtual ~ILocationInfoService() = default;
    // Opens the information window of a later location; nothing for the current or an earlier one.
    virtual void OpenLocationInfo(int32_t locationLevel) = 0;
};

}  // namespace tindrel
