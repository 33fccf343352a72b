#pragma once

#include <stdexcept>
#include <string>

namespace Inkvale {

/// An operation of a contract that this implementation, by design, does not offer.
class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& message = "The operation is not implemented.")
        : std::logic_error(message) {}
};

}  // namespace Inkvale
