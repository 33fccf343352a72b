#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/ComponentLookup.h"
#include "engine/scene/Layer.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class BonusLevelController;
class CollisionNotifier;
class PhysicalLevelObject;
class Rigidbody2D;
struct BonusLevelObjectData;

/// Makes any prop of a bonus level a thrown crate: it waits out of sight, flies on the level's own time, hangs still
/// while the player draws, and then falls through everything.
class BonusLevelBehaviourComponent final : public PhysicalLevelObjectComponent {
public:
    enum class BonusLevelObjectState { None, Inactive, Thrown, Deceleration, Stopped, Unstopped };

    /// Raised whenever a state is set, also the same one again.
    static inline Event<PhysicalLevelObject*, BonusLevelObjectState> OnStateChanged;

    /// Whether it is of the material `Bonus` and stands in a bonus level.
    static bool IsBonusCrate(const PhysicalLevelObject& object);

    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override;
    void Disable() override;

private:
    void SetState(BonusLevelObjectState state);
    bool IsMatchObject(int stageIndex) const;
    void ChangePosition();
    void ThrowObject(int stageIndex);
    void DecelerateObject(int stageIndex);
    void StopObject(int stageIndex);
    void UnstopObject(int stageIndex);
    void BehaviourLifecycle_OnFixedUpdate(float deltaTime);

    Ref<BonusLevelController> bonusLevelController;
    const BonusLevelObjectData* bonusLevelData = nullptr;
    BonusLevelObjectState objectState = BonusLevelObjectState::None;
    bool isComponentEnabled = false;
    float deceleration = 0;
    Vector2 customVelocity;
    float customAngularVelocity = 0;
    float initialGravityScale = 0;
    Layer defaultLayer;
};

}  // namespace Inkvale
