/*
 * Turns a grid cell into text and back; the two spaces that ToString writes still give two pieces,
 * since empty ones are skipped.
 */
#include "foundation/math/Vector2i.h"

#include <fmt/core.h>

#include "foundation/text/StringExtension.h"

namespace Inkvale {

Vector2i Vector2i::Parse(std::string_view text) {
    const auto pieces = StringExtension::SplitSkippingEmpty(text, " ");
    if (pieces.size() != 2) return zero;
    return {StringExtension::ParseInt(pieces[0]), StringExtension::ParseInt(pieces[1])};
}

std::string Vector2i::ToString() const {
    return fmt::format("{}  {}", x, y);
}

}  // namespace Inkvale
