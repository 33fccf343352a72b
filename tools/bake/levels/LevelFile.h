#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

namespace Inkvale {

/// The three stored documents of one authored level; the format is in docs/content.md.
struct LevelFile {
    /// The indexes of the level objects, by name.
    using Catalogue = OrderedMap<std::string, int>;

    /// Throws `std::runtime_error` with the place and the reason.
    static LevelFile Convert(const std::string& title, Json authored, const Catalogue& catalogue, bool isDisabled);

    Json header;
    Json body;
    Json solution;
};

}  // namespace Inkvale
