#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/AuraType.h"
#include "foundation/records/AuraVo.h"

namespace tindrel {

// The units' auras by level; replaceable by a downloaded config.
class IAuraDatabase {
public:
    virtual ~IAuraDatabase() = default;

    virtual void SetAuras(std::vector<AuraVo> auras) = 0;
    virtual const AuraVo& Get(AuraType type) const = 0;
    // Caps the first aura of the type at the amount.
    virtual void SetMaxAmount(AuraType type, int64_t amount) = 0;
};

}  // namespace tindrel
