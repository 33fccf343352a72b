#pragma once

#include <vector>

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class FixedJoint2D;
class LevelObject;
class PhysicalLevelObject;
class Rigidbody2D;

/// Welds a prop to the first object that it is linked to. Unless it is metal or spikes, any projectile's touch frees
/// it.
class FixedJointObjectComponent final : public PhysicalLevelObjectComponent {
public:
    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override {}
    void Disable() override;

private:
    void RemoveJoint();
    void HandleContact(const Collider2D* other);
    void Source_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects);

    Ref<FixedJoint2D> fixedJoint2D;
};

}  // namespace Inkvale
