#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class FixedJoint2D;
class PhysicalLevelObject;
class Rigidbody2D;

/// Welds spikes to a prop. Whatever destroys one of the two, or burns it with a laser, does so to the other.
class ConnectedObjectComponent final : public PhysicalLevelObjectComponent {
public:
    static inline Event<PhysicalLevelObject*> OnShouldLaserDestroy;

    void Fields(FieldVisitor& visit) override;
    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override;
    void Disable() override;

private:
    /// Undoes the connection, and gives the prop that it was to.
    PhysicalLevelObject* Disconnect();
    void IgnoreCollisions(bool ignore) const;
    void Spikes_OnShouldConnectObject(PhysicalLevelObject* object);
    void Source_OnPreDestroy();
    void Connected_OnPreDestroy();
    void Laser_OnStartDestroy(PhysicalLevelObject* object);

    std::vector<Ref<Collider2D>> colliders2D;
    Ref<FixedJoint2D> fixedJoint2D;
    Ref<PhysicalLevelObject> connectedPhysicalObject;
};

}  // namespace Inkvale
