/*
 * Prints an id for messages, quoting text so 5 and "5" look different.
 */
#include "platform/di/BindingId.h"

namespace tindrel::di {

std::string ToString(const BindingId& id) {
    if (const auto* number = std::get_if<int64_t>(&id)) return std::to_string(*number);
    return "\"" + std::get<std::string>(id) + "\"";
}

}  // namespace tindrel::di
