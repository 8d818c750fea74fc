#pragma once

#include "foundation/config/JackpotVo.h"

namespace tindrel {

class IJackpotDatabase {
public:
    virtual ~IJackpotDatabase() = default;

    virtual const JackpotVo& GetJackpotVo() const = 0;
};

}  // namespace tindrel
