#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CoachTimersItemVo.h"
#include "foundation/records/CoachTimersVo.h"

namespace tindrel {

// The coaches' active times and cooldowns.
class ICoachTimersDatabase {
public:
    virtual ~ICoachTimersDatabase() = default;

    virtual const std::vector<CoachTimersVo>& CoachTimersVos() const = 0;
    virtual void SetCoachTimersVos(std::vector<CoachTimersVo> rows) = 0;
    // A card may have several rows; they are searched in order for the level.
    virtual const CoachTimersItemVo& GetByLevel(int32_t cardId, int32_t level) const = 0;
};

}  // namespace tindrel
