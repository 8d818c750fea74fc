#pragma once

#include <memory>
#include <string>

#include "ui/framework/windows/IUiElement.h"

namespace tindrel {

// One named element of a window, under the name it had when it was recorded.
struct ElementData {
    std::string Name;
    std::shared_ptr<IUiElement> Element;
};

}  // namespace tindrel
