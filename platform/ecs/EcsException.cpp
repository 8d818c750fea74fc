#include "platform/ecs/EcsException.h"

#include "platform/ecs/EcsThrow.h"

namespace tindrel::ecs {

EcsException::EcsException(const std::string& message, const std::string& hint)
    : core::Exception(hint.empty() ? message : message + "\n" + hint), _message(message), _hint(hint) {}

void ThrowEcsException(const std::string& message, const std::string& hint) { throw EcsException(message, hint); }

}  // namespace tindrel::ecs
