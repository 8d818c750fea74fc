#pragma once

#include <cstdint>

#include "foundation/config/StatusGameplayBonusVo.h"
#include "foundation/config/StatusType.h"

namespace tindrel {

// The skills each membership status grants.
class IStatusGameplayBonusesDatabase {
public:
    virtual ~IStatusGameplayBonusesDatabase() = default;

    virtual const StatusGameplayBonusVo& GetById(int32_t id) const = 0;
    virtual const StatusGameplayBonusVo& GetByType(StatusType type) const = 0;
};

}  // namespace tindrel
