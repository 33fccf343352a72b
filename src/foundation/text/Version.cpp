/*
 * Reads a version from text into a list of numbers and joins them back with dots.
 */
#include "foundation/text/Version.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/text/StringExtension.h"

namespace Inkvale {

Version::Version(std::string_view text) {
    for (const std::string_view piece : StringExtension::Split(text, ".")) {
        components.push_back(StringExtension::ParseInt(piece, -1));
    }
    // The size tests come first because the minimum of an empty list is undefined.
    if (components.size() < 2 || components.size() > 4 || std::ranges::min(components) < 0) {
        throw std::invalid_argument(fmt::format("'{}' is not a version", text));
    }
}

std::string Version::ToString() const {
    return fmt::to_string(fmt::join(components, "."));
}

}  // namespace Inkvale
