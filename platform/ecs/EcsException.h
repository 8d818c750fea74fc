#pragma once

#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel::ecs {

// A misuse of the entity world. Carries a message and a hint on how to avoid it;
// what() is the message, a line break, then the hint.
class EcsException : public core::Exception {
public:
    EcsException(const std::string& message, const std::string& hint);

    const std::string& Message() const { return _message; }
    const std::string& Hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

}  // namespace tindrel::ecs
