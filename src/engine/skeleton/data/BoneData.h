#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace Inkvale {

/// A bone's place in the rig and its setup pose. Other bones are named by index, and a parent or target comes first.
struct BoneData {
    /// Turns this bone and `joint` so that `tip` lies on `target` and points its way: planted feet, a hand on a string.
    struct Reach {
        int joint = 0;
        int tip = 0;
        int target = 0;
        /// 1 puts the joint to the left of the line from the bone to the target, -1 to the right.
        float bend = 1;
        float weight = 1;
    };

    /// Turns and scales the bone so that the point (`length`, 0) lies on `target`.
    struct Stretch {
        int target = 0;
        float length = 1;
    };

    std::string name;
    /// -1 for a root.
    int parent = -1;
    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
    std::optional<Reach> reach;
    std::optional<Stretch> stretch;
};

}  // namespace Inkvale
