#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

/// A button or a tappable collider that a touch on its centre would reach right now.
struct Pressable {
    /// Controls first, then colliders.
    static std::vector<Pressable> FindAll();
    /// The first with that object name or path suffix.
    static std::optional<Pressable> Find(std::string_view name);

    std::string path;
    /// The shortest end of the path that no other pressable shares.
    std::string name;
    Vector2 screenPoint;
};

}  // namespace Inkvale
