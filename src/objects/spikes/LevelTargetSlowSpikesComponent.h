/*
 * Declares a spikes component whose only state is a list of limbs, waiting or pinned.
 */
#pragma once

#include <memory>
#include <vector>

#include "objects/spikes/LevelTargetCollisionSpikesComponent.h"

namespace Inkvale {

class Collider2D;
class FixedJoint2D;
class LevelTarget;
class LevelTargetLimbPart;
class Rigidbody2D;
class SceneObject;
class SchedulerTask;

/// Pins a limb that has stayed on the spikes for a moment.
class LevelTargetSlowSpikesComponent final : public LevelTargetCollisionSpikesComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    struct HeldLimb {
        // Leaves the record in the list; the caller has to remove it.
        void Release() const;

        Ref<Rigidbody2D> body;
        std::shared_ptr<SchedulerTask> task;
        // Null until Pin has run.
        Ref<FixedJoint2D> joint;
    };

    // Gives the end iterator for an unknown body. Adding or erasing a record can invalidate the
    // result.
    std::vector<HeldLimb>::iterator FindHeld(const Rigidbody2D* body);
    void OnLevelLimbTargetCollision(LevelTarget* target, LevelTargetLimbPart* part) override;
    void Pin(Rigidbody2D* body);
    void Notifier_OnTriggerExit(SceneObject* owner, Collider2D* other);

    std::vector<HeldLimb> heldLimbs;
};

}  // namespace Inkvale
