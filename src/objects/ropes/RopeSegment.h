#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Joint2D;
class Rigidbody2D;

/// One link of a rope, hinged to the body before it.
class RopeSegment final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    /// Remembers its pose, and leaves the joint off.
    void Initialize(Rigidbody2D* previousBody, Vector2 connectedAnchor);
    void Enable();
    /// Goes back to the remembered pose and takes the joint's anchor from there.
    void MarkAnchorAutoConfigurable();

    const Ref<Rigidbody2D>& MainRigidbody2D() const { return mainRigidbody2D; }

private:
    Ref<Rigidbody2D> mainRigidbody2D;
    Ref<Joint2D> joint;
    Ref<Rigidbody2D> previousRB;
    Vector2 connectedPosition;
    Vector3 savedPos;
    Quaternion savedRotation;
};

}  // namespace Inkvale
