#pragma once

#include <string>
#include <utility>

#include "foundation/settings/HelpersFingerType.h"

namespace tindrel {

// A hint of the helper finger: a drag from one element to another.
struct HelperFingerDataVo {
    tindrel::HelpersFingerType Type{};
    std::string From;
    std::string To;

    HelperFingerDataVo(tindrel::HelpersFingerType type, std::string from, std::string to)
        : Type(type), From(std::move(from)), To(std::move(to)) {}
};

}  // namespace tindrel
