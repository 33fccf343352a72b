#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Inkvale::Framework {

using Errors = std::vector<std::exception_ptr>;

/// Several errors, in the order in which they occurred.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(Errors errors, const std::string& message = "One or more errors occurred.")
        : std::runtime_error(message), innerExceptions(std::move(errors)) {}

    /// Runs the step and appends its error, if any.
    static void Collect(Errors& errors, auto&& step) {
        try {
            step();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }

    Errors innerExceptions;
};

}  // namespace Inkvale::Framework
