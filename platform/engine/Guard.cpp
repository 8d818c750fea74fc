/*
 * Logs caught failures without tagging them twice.
 */
#include "platform/engine/Guard.h"

#include "platform/core/Log.h"

namespace tindrel::engine {

void LogBoundaryFailure(std::string_view tag, std::string_view what) {
    // front() on an empty view is undefined, hence the emptiness check first.
    if (!what.empty() && what.front() == '[') {
        core::Log::WriteLine(core::LogLevel::Error, what);
    } else {
        core::Log::Error(tag, what);
    }
}

}  // namespace tindrel::engine
