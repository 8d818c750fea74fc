/*
 * Plain data that links a membership status to two skills by id; the skills themselves are held
 * elsewhere.
 */
#pragma once

#include <cstdint>

#include "foundation/records/StatusType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The two skills a membership status grants.
struct StatusGameplayBonusVo {
    int32_t Id = 0;
    // Starts as SilverTrial, the enumerator numbered 0, so a default record cannot be told from a
    // real trial status by its type.
    tindrel::StatusType Type{};
    int32_t OfflineEarningSkillId = 0;
    int32_t IncomeUnitSkillId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &StatusGameplayBonusVo::Id),
                            json::Field("Type", &StatusGameplayBonusVo::Type),
                            json::Field("OfflineEarningSkillId", &StatusGameplayBonusVo::OfflineEarningSkillId),
                            json::Field("IncomeUnitSkillId", &StatusGameplayBonusVo::IncomeUnitSkillId));
    }
};

}  // namespace tindrel
