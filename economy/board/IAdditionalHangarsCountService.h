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
    // While suspended, a freed slot removes no surplus slot: a progress reset
    // frees every slot by index and needs the board to keep its size. Ending the
    // suspension works the surplus out afresh.
    virtual void SetSuspended(bool isSuspended) = 0;
};

}  // namespace tindrel
