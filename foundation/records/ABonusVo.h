#pragma once

#include "foundation/records/BonusType.h"

namespace tindrel {

// A bonus of a membership status or an offer; each kind answers with constants.
class ABonusVo {
public:
    virtual ~ABonusVo() = default;
    virtual bool IsDisplayedUI() const = 0;
    virtual tindrel::BonusType BonusType() const = 0;
};

}  // namespace tindrel
