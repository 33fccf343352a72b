#pragma once

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class LevelTarget;
class LevelTargetLimbPart;
class Rigidbody2D;
class SceneObject;

/// The base of the components that act when a limb enters the zone above the spikes.
class LevelTargetCollisionSpikesComponent : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

protected:
    /// Null unless the collider is the trigger of a limb.
    static LevelTarget* FindTarget(const Collider2D* collider);
    /// Null while the figure stands.
    static Rigidbody2D* FindLimbBody(const LevelTarget* target, const LevelTargetLimbPart* part);

    virtual void OnLevelTargetCollision(LevelTarget* target) {}
    virtual void OnLevelLimbTargetCollision(LevelTarget* target, LevelTargetLimbPart* part) {}

    Ref<CollisionNotifier> hitLevelTargetCollisionNotifier;

private:
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
};

}  // namespace Inkvale
