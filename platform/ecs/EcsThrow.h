#pragma once

#include <string>

namespace tindrel::ecs {

// Throws EcsException (EcsException.h) from the template code of the entity
// world, which would otherwise pull the whole error family into every system.
[[noreturn]] void ThrowEcsException(const std::string& message, const std::string& hint);

}  // namespace tindrel::ecs
