#pragma once

#include <stdexcept>
#include <string>

namespace Inkvale::Framework {

/// What the host and its storage throw: a missing argument, a kind or operation they do not support, and data
/// of another type than was asked for.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& parameter)
        : std::invalid_argument("Value cannot be null. Parameter name: " + parameter) {}
};

class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class InvalidCastException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Logs the exception that is being handled, and each one inside an aggregate, as errors.
void LogCurrentError();

}  // namespace Inkvale::Framework
