#pragma once

#include <optional>

#include "foundation/tutorial/CurrentTutorialInfoVo.h"

namespace tindrel {

// Which tutorial step runs now, for the screens that draw it (the guide text,
// the finger and the ring).
class ITutorialInfoManager {
public:
    virtual ~ITutorialInfoManager() = default;
    // None while no tutorial runs.
    virtual std::optional<CurrentTutorialInfoVo> CurrentTutorial() const = 0;
};

}  // namespace tindrel
