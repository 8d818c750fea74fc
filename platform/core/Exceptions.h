#pragma once

#include <stdexcept>
#include <string>

namespace tindrel::core {

// The error family the game's rules name. Default messages are fixed texts that
// the game's messages and tests rely on; callers may give their own.
class Exception : public std::runtime_error {
public:
    Exception();
    explicit Exception(const std::string& message);
};

class FormatException : public Exception {
public:
    FormatException();
    explicit FormatException(const std::string& message);
};

class OverflowException : public Exception {
public:
    OverflowException();
    explicit OverflowException(const std::string& message);
};

class DivideByZeroException : public Exception {
public:
    DivideByZeroException();
    explicit DivideByZeroException(const std::string& message);
};

// what() is the message followed by " (Parameter 'name')" when a name is given.
class ArgumentException : public Exception {
public:
    ArgumentException();
    explicit ArgumentException(const std::string& message, const std::string& paramName = "");

    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }

protected:
    ArgumentException(const std::string& message, const std::string& paramName, bool);

private:
    std::string _message;
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName = "");
    ArgumentNullException(const std::string& paramName, const std::string& message);
};

// Parameter name first, then message: the order every caller uses.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& paramName = "");
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message);
};

class InvalidOperationException : public Exception {
public:
    InvalidOperationException();
    explicit InvalidOperationException(const std::string& message);
};

// Changing a collection while it is being walked.
class CollectionModifiedException : public InvalidOperationException {
public:
    CollectionModifiedException();
};

// A look-up for the first match found none.
class NoMatchingElementException : public InvalidOperationException {
public:
    NoMatchingElementException();
};

class InvalidCastException : public Exception {
public:
    InvalidCastException();
    explicit InvalidCastException(const std::string& message);
};

class KeyNotFoundException : public Exception {
public:
    KeyNotFoundException();
    explicit KeyNotFoundException(const std::string& message);
};

class NotImplementedException : public Exception {
public:
    NotImplementedException();
    explicit NotImplementedException(const std::string& message);
};

}  // namespace tindrel::core
