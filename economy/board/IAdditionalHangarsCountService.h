#pragma once

#include <cstdint>

namespace tindrel {

// Keeps the board at the level's minimum plus the extra slots of the
// AdditionalHangars parameter.
class IAdditionalHangarsCountService {
public:
    virtual ~IAdditionalHangarsCountService() = default;
    // Once the saved slots have been announced at game start.
    virtual void AdditionalHangarInitialize() = 0;
    // The whole part of the parameter's additive part, whenever it is replaced.
    virtual void SetAdditionalHangars(int32_t amount) = 0;
};

}  // namespace tindrel
