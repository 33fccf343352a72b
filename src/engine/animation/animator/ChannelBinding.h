#pragma once

#include "engine/animation/animator/AnimationChannel.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Component;

/// A channel tied to its object for one animator. It remembers the value that the property had when a clip took it
/// over, and gives that back when a state lets go of it.
class ChannelBinding {
public:
    ChannelBinding(const AnimationChannel& channel, Transform& root);

    /// Whether the object has something for that property to drive.
    static bool CanDrive(const Transform& object, AnimatedProperty property);

    /// What is shown now becomes the pose that the next state blends from.
    void BeginState() { blendStart = shown; }
    void Drive(const Vector4& value, float weight);
    void Release(float weight);

private:
    Vector4 Read() const;
    void Show(const Vector4& value);

    AnimatedProperty property;
    /// The transform, or the component that has the colour or the alpha.
    Ref<Component> target;
    Vector4 own;
    Vector4 blendStart;
    Vector4 shown;
    bool isDriven = false;
};

}  // namespace Inkvale
