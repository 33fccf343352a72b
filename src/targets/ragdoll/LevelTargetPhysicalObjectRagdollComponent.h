#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class CollisionNotifier;
class SceneObject;
struct Collision2D;

/// Fells a figure the first time that a prop bumps into a collider of it.
class LevelTargetPhysicalObjectRagdollComponent final : public LevelTargetComponent {
public:
    explicit LevelTargetPhysicalObjectRagdollComponent(CollisionNotifier* collisionNotifier);

    void Enable() override;
    void Disable() override;

private:
    void CollisionNotifier_OnCollisionEnter(SceneObject*, const Collision2D& collision);

    Ref<CollisionNotifier> collisionNotifier;
};

}  // namespace Inkvale
