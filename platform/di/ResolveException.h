#pragma once

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

namespace tindrel::di {

// A look-up the composition cannot answer: a missing binding, a cycle, several
// bindings where one is expected. The message names the resolution chain.
class ResolveException : public core::InvalidOperationException {
public:
    explicit ResolveException(const std::string& message);
};

// Everything Validate found wrong, one problem per entry.
class ValidationException : public core::InvalidOperationException {
public:
    explicit ValidationException(std::vector<std::string> errors);

    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::vector<std::string> _errors;
};

}  // namespace tindrel::di
