#pragma once

#include <string>

// Throws the error family of Exceptions.h from inline and template code, so a
// header that only fails does not pull the classes into every file that
// includes it. Each call throws the exception its name gives, built from the
// same arguments in the same order as that exception's constructor.
namespace tindrel::core {

[[noreturn]] void ThrowException(const std::string& message);
[[noreturn]] void ThrowArgumentException(const std::string& message, const std::string& paramName = "");
[[noreturn]] void ThrowArgumentNullException(const std::string& paramName);
[[noreturn]] void ThrowArgumentNullException(const std::string& paramName, const std::string& message);
[[noreturn]] void ThrowArgumentOutOfRangeException(const std::string& paramName);
[[noreturn]] void ThrowArgumentOutOfRangeException(const std::string& paramName, const std::string& message);
[[noreturn]] void ThrowInvalidOperationException(const std::string& message);
[[noreturn]] void ThrowCollectionModifiedException();
[[noreturn]] void ThrowInvalidCastException(const std::string& message);
[[noreturn]] void ThrowKeyNotFoundException(const std::string& message);
[[noreturn]] void ThrowNotImplementedException();

}  // namespace tindrel::core
