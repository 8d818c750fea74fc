/*
 * Builds the text of each exception and passes it up to std::runtime_error, which keeps it for
 * what(). Most classes pair a default text with a constructor that takes the caller's own. The
 * argument exceptions all end in one protected constructor, which joins the parameter name to the
 * what() text and also stores message and name separately.
 */
#include "platform/core/Exceptions.h"

namespace tindrel::core {

namespace {

// An empty name leaves the message as it is, so no empty pair of quotes is appended.
std::string WithParam(const std::string& message, const std::string& paramName) {
    if (paramName.empty()) return message;
    return message + " (Parameter '" + paramName + "')";
}

}  // namespace

Exception::Exception() : Exception("Exception of type 'System.Exception' was thrown.") {}
Exception::Exception(const std::string& message) : std::runtime_error(message) {}

FormatException::FormatException() : Exception("Input string was not in a correct format.") {}
FormatException::FormatException(const std::string& message) : Exception(message) {}

OverflowException::OverflowException() : Exception("Arithmetic operation resulted in an overflow.") {}
OverflowException::OverflowException(const std::string& message) : Exception(message) {}

DivideByZeroException::DivideByZeroException() : Exception("Attempted to divide by zero.") {}
DivideByZeroException::DivideByZeroException(const std::string& message) : Exception(message) {}

ArgumentException::ArgumentException() : ArgumentException("Value does not fall within the expected range.") {}
ArgumentException::ArgumentException(const std::string& message, const std::string& paramName)
    : ArgumentException(message, paramName, true) {}
// The unnamed bool is ignored and only sets this signature apart from the public one. "Bad" with
// "count" gives a what() of "Bad (Parameter 'count')", while Message() stays "Bad".
ArgumentException::ArgumentException(const std::string& message, const std::string& paramName, bool)
    : Exception(WithParam(message, paramName)), _message(message), _paramName(paramName) {}

// A single string here is the parameter name, not the message as in ArgumentException.
ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentNullException(paramName, "Value cannot be null.") {}
// Name and message swap places on the way to the base; both are strings, so the compiler would not
// notice a wrong order.
ArgumentNullException::ArgumentNullException(const std::string& paramName, const std::string& message)
    : ArgumentException(message, paramName, true) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName)
    : ArgumentOutOfRangeException(paramName, "Specified argument was out of the range of valid values.") {}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
    : ArgumentException(message, paramName, true) {}

InvalidOperationException::InvalidOperationException()
    : Exception("Operation is not valid due to the current state of the object.") {}
InvalidOperationException::InvalidOperationException(const std::string& message) : Exception(message) {}

// A handler for InvalidOperationException catches this one too.
CollectionModifiedException::CollectionModifiedException()
    : InvalidOperationException("Collection was modified; enumeration operation may not execute.") {}

NoMatchingElementException::NoMatchingElementException()
    : InvalidOperationException("Sequence contains no matching element") {}

InvalidCastException::InvalidCastException() : Exception("Specified cast is not valid.") {}
InvalidCastException::InvalidCastException(const std::string& message) : Exception(message) {}

KeyNotFoundException::KeyNotFoundException() : Exception("The given key was not present in the dictionary.") {}
KeyNotFoundException::KeyNotFoundException(const std::string& message) : Exception(message) {}

NotImplementedException::NotImplementedException() : Exception("The method or operation is not implemented.") {}
NotImplementedException::NotImplementedException(const std::string& message) : Exception(message) {}

}  // namespace tindrel::core
