#pragma once

#include "engine/base/Math.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class CollisionNotifier;
class HingeJoint2D;
class LevelObject;
class PhysicalLevelObject;
class Rigidbody2D;

/// Hinges a prop to an end of a rope. It has one joint, so a prop holds one rope.
class PhysicalObjectRopeConnectComponent final : public PhysicalLevelObjectComponent {
public:
    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override {}
    void Disable() override;

private:
    void Rope_OnShouldConnectLevelObject(LevelObject* object, Rigidbody2D* ropeEnd, Vector3 anchor);

    Ref<HingeJoint2D> joint;
};

}  // namespace Inkvale
