#include "platform/di/ResolveException.h"

#include <utility>

#include "platform/di/DiThrow.h"

namespace tindrel::di {

namespace {

std::string JoinErrors(const std::vector<std::string>& errors) {
    std::string text = "[Container] The composition is not valid:";
    for (const auto& error : errors) text += "\n  " + error;
    return text;
}

}  // namespace

ResolveException::ResolveException(const std::string& message) : core::InvalidOperationException(message) {}

ValidationException::ValidationException(std::vector<std::string> errors)
    : core::InvalidOperationException(JoinErrors(errors)), _errors(std::move(errors)) {}

void ThrowResolveException(const std::string& message) { throw ResolveException(message); }

}  // namespace tindrel::di
