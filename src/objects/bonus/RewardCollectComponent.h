#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "levels/data/BonusLevelObjectData.h"
#include "objects/bonus/BonusLevelBehaviourComponent.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class PhysicalLevelObject;
class Rigidbody2D;
class SceneObject;

/// Makes a bonus crate a pick-up. Currency is paid as the arrow passes; any other reward is collected in the end even
/// without a hit.
class RewardCollectComponent final : public PhysicalLevelObjectComponent {
public:
    /// Carries the crate's own currency, not the one that it may have been paid in.
    static inline Event<PhysicalLevelObject*, const BonusLevelObjectData&> OnRewardDropped;
    /// A bonus level's grant, `bonus_level:N:WHAT`, N the count of levels started, which names this play of the level.
    /// Empty while the journal is closed.
    static std::string BonusLevelClaim(std::string_view what);

    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override;
    void Disable() override;

    bool IsComponentEnabled() const { return isComponentEnabled; }
    void CollectReward();
    void CollectMandatoryReward();

private:
    bool CanCollect() const;
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
    void Behaviour_OnStateChanged(PhysicalLevelObject* object,
                                  BonusLevelBehaviourComponent::BonusLevelObjectState state);

    BonusLevelObjectData bonusData;
    bool isComponentEnabled = false;
    bool isRewardDropped = false;
    bool wasObjectThrown = false;
    int placeInLevel = -1;
};

}  // namespace Inkvale
