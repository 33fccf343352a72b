#pragma once

#include <string>
#include <string_view>

namespace Inkvale {

class Transform;

enum class AnimatedProperty { Position, Offset, Rotation, Scale, Color, Alpha, Active };

/// One property of one object below an animator, written "scale", "Panel/Icon:scale" or, where the object need not
/// exist, "Panel?:scale".
struct AnimationChannel {
    /// Throws `ContentError` for an unknown property.
    static AnimationChannel Parse(std::string_view text);

    /// The shallowest object that fits the path, whose names may skip levels; null when there is none.
    Transform* FindObject(Transform& root) const;
    bool operator==(const AnimationChannel& other) const { return path == other.path && property == other.property; }

    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    bool isOptional = false;
};

}  // namespace Inkvale
