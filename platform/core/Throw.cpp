/*
 * Builds each exception and throws it at once, keeping no state. No body may return normally: the
 * functions are declared [[noreturn]], and returning from one is undefined behaviour.
 */
#include "platform/core/Throw.h"

#include "platform/core/Exceptions.h"

namespace tindrel::core {

void ThrowException(const std::string& message) { throw Exception(message); }

// Here the message comes first and the parameter name second.
void ThrowArgumentException(const std::string& message, const std::string& paramName) {
    throw ArgumentException(message, paramName);
}

void ThrowArgumentNullException(const std::string& paramName) { throw ArgumentNullException(paramName); }

// The parameter name comes first here, the reverse of ThrowArgumentException. Both are strings, so
// swapped arguments would still compile.
void ThrowArgumentNullException(const std::string& paramName, const std::string& message) {
    throw ArgumentNullException(paramName, message);
}

void ThrowArgumentOutOfRangeException(const std::string& paramName) { throw ArgumentOutOfRangeException(paramName); }

// Takes the name before the message, like the null form above.
void ThrowArgumentOutOfRangeException(const std::string& paramName, const std::string& message) {
    throw ArgumentOutOfRangeException(paramName, message);
}

void ThrowInvalidOperationException(const std::string& message) { throw InvalidOperationException(message); }

void ThrowCollectionModifiedException() { throw CollectionModifiedException(); }

void ThrowInvalidCastException(const std::string& message) { throw InvalidCastException(message); }

void ThrowKeyNotFoundException(const std::string& message) { throw KeyNotFoundException(message); }

void ThrowNotImplementedException() { throw NotImplementedException(); }

}  // namespace tindrel::core
