#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

/// A button or a tappable collider that a touch on its centre would reach right now.
struct Pressable {
    /// Controls first, then colliders.
    static std::vector<Pressable> FindAll();
    /// Where to touch the first with that object name or path suffix, in the order of FindAll.
    static std::optional<Vector2> PointOf(std::string_view name);
    /// The point of the first name, tried in their order, that has one.
    static std::optional<Vector2> PointOf(std::span<const std::string_view> names);

    std::string path;
    /// The shortest end of the path that no other pressable shares.
    std::string name;
    Vector2 screenPoint;
};

}  // namespace Inkvale
