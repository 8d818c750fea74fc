#include "platform/ecs/EcsException.h"

namespace tindrel::ecs {

EcsException::EcsException(const std::string& message, const std::string& hint)
    : core::Exception(hint.empty() ? message : message + "\n" + hint), _message(message), _hint(hint) {}

}  // namespace tindrel::ecs
