#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace Inkvale {

/// A refusal of bad content. The file is relative to the content folder; the place is a line or a path inside it.
class BakeError : public std::runtime_error {
public:
    BakeError(std::string_view file, std::string_view place, std::string_view reason)
        : std::runtime_error(place.empty() ? fmt::format("{}: {}", file, reason)
                                           : fmt::format("{}: {}: {}", file, place, reason)) {}
};

}  // namespace Inkvale
