#pragma once

#include "foundation/settings/HelperFingerDataVo.h"

namespace tindrel {

// The most useful next action on the board, or a hint of type None.
class IHelperFingerInfo {
public:
    virtual ~IHelperFingerInfo() = default;
    virtual HelperFingerDataVo GetHelpersFinger() = 0;
};

}  // namespace tindrel
