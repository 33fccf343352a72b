#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Inkvale {

/// What a failed Assert throws. It remembers the calls that led to it.
class AssertionException : public std::logic_error {
public:
    explicit AssertionException(const std::string& message);

    /// One frame a line, innermost first, without those of the assertion itself.
    const std::string& StackTrace() const;

private:
    std::vector<void*> frames;
    mutable std::optional<std::string> stacktrace;
};

}  // namespace Inkvale
