#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class Rigidbody2D;
class SchedulerTask;
struct Collision2D;

/// A drop that asks to be destroyed once it has lain on a wall for a while.
class AcidDrop final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(float delayOnMonolith, const std::string& effectKey);
    void Deinitialize();
    /// An impulse.
    void AddForce(Vector2 value);
    void ResetDestoryTask();

    Event<AcidDrop*> OnShouldDestroy;

private:
    void AskToBeDestroyed();
    void Notifier_OnCollisionEnter(SceneObject* owner, const Collision2D& collision);
    void Notifier_OnTriggerExit(SceneObject* owner, Collider2D* other);

    Ref<CollisionNotifier> collisionNotifier;
    Ref<Rigidbody2D> mainRigidbody2D;
    float destroyDelayOnMonolith = 0;
    std::shared_ptr<SchedulerTask> destroyTask;
    HeldEffect effectHandler;
};

}  // namespace Inkvale
