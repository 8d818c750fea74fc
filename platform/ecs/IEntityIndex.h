#pragma once

#include <string>

namespace tindrel::ecs {

// An index a context keeps by name, mapping keys read from components to entities.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
};

}  // namespace tindrel::ecs
