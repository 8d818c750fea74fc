#pragma once

#include <string>

#include "economy/hints/HelpersFingerType.h"

namespace tindrel {

// One hint: its kind and the names of the screen elements where a drag starts and ends.
struct HelperFingerDataVo {
    HelpersFingerType Type = HelpersFingerType::None;
    std::string From;
    std::string To;
};

}  // namespace tindrel
