/*
 * Looks up environment variables, either through a lookup function the caller passes in or from
 * the process itself.
 */
#include "platform/core/Environment.h"

#include <cstdlib>

namespace tindrel::core {

std::string BoundedEnvironmentValue(const Environment& environment, const std::string& name) {
    std::optional<std::string> value = environment(name);
    // An unset or oversized value reads as empty; a long one is dropped whole, not cut.
    if (!value || value->size() > MaxEnvironmentValueBytes) return {};
    return *value;
}

std::optional<std::string> ProcessEnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace tindrel::core
