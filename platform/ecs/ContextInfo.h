#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace tindrel::ecs {

// What a context tells about itself: its printable name and, in index order,
// the names and classes of its components.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<std::type_index> componentTypes;
};

}  // namespace tindrel::ecs
