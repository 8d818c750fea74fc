/*
 * Looks up the bonus row of a status by id or by type; both return a reference, so a missing row
 * cannot be reported as null.
 */
#pragma once

#include <cstdint>

#include "foundation/records/StatusGameplayBonusVo.h"
#include "foundation/records/StatusType.h"

namespace tindrel {

// The skills each membership status grants.
class IStatusGameplayBonusesDatabase {
public:
    virtual ~IStatusGameplayBonusesDatabase() = default;

    virtual const StatusGameplayBonusVo& GetById(int32_t id) const = 0;
    virtual const StatusGameplayBonusVo& GetByType(StatusType type) const = 0;
};

}  // namespace tindrel
