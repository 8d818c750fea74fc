#pragma once

#include <string>

namespace tindrel::di {

// Throws ResolveException (ResolveException.h) from the container's template
// code, which would otherwise pull the whole error family into every installer.
[[noreturn]] void ThrowResolveException(const std::string& message);

}  // namespace tindrel::di
