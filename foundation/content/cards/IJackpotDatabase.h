#pragma once

#include "foundation/records/JackpotVo.h"

namespace tindrel {

// The jackpot's settings.
class IJackpotDatabase {
public:
    virtual ~IJackpotDatabase() = default;

    virtual const JackpotVo& GetJackpotVo() const = 0;
};

}  // namespace tindrel
