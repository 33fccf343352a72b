/*
 * Gives pet logic a single handle on the visual: who the pet is, where it stands, and the parts
 * that animate it, sense touches and carry effects. The currency interfaces are answered from the
 * same transform that moves the pet, so collectors and movement agree on its place.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/enums/ShooterColorType.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "pets/currency/ICoinCollector.h"
#include "pets/currency/ICurrencyAbsorber.h"

namespace Inkvale {

class BoneFollower;
class Collider2D;
class IngameTouchMonitor;
class PetChargePhysicsButton;
class SkeletonAnimation;
class SkeletonAnimationEffectPlayer;
class Transform;

/// The pet's visual in the scene. One template serves all pets.
class PetSkinLink final : public Component, public ICoinCollector, public ICurrencyAbsorber {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(PetSkinType type, ShooterColorType colorType);
    void Deinitialize();
    // Reports the type passed to the latest Initialize, and None before the first one.
    PetSkinType SkinType() const { return skinType; }

    Vector2 CurrentPosition() const override;
    void SetCurrentPosition(Vector2 position);
    Vector3 CurrentScale() const;
    void SetCurrentScale(Vector3 scale);
    // Hands out the live transform instead of a position, so a caller can keep following a pet
    // that moves.
    Transform* TargetAbsorbTransform() const override { return transform; }

    Transform* FxInOut() const;
    Transform* FxMagic() const;
    Transform* FxSleep() const;
    SkeletonAnimation* GetSkeletonAnimation() const { return skeletonAnimation; }
    IngameTouchMonitor* TouchMonitor() const { return ingameTouchMonitor; }
    PetChargePhysicsButton* PetChargeButton() const { return petChargeButton; }
    /// On only while the pet acts in a level.
    Collider2D* MainCollider2D() const { return mainCollider2D; }
    // Returns a reference to the member itself, so it must not be kept longer than this component.
    const std::vector<std::shared_ptr<SkeletonAnimationEffectPlayer>>& AnimationEffectPlayers() const {
        return animationEffectPlayers;
    }

private:
    std::vector<std::shared_ptr<SkeletonAnimationEffectPlayer>> animationEffectPlayers;
    // The references from here to fxSleepBone are filled through Fields and used without null
    // checks in the .cpp, so the template has to supply them.
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<IngameTouchMonitor> ingameTouchMonitor;
    Ref<Collider2D> mainCollider2D;
    Ref<PetChargePhysicsButton> petChargeButton;
    Ref<BoneFollower> fxInOutBone;
    Ref<BoneFollower> fxMagicBone;
    Ref<BoneFollower> fxSleepBone;
    // Runtime state: it is left out of Fields and set by Initialize.
    PetSkinType skinType = PetSkinType::None;
};

}  // namespace Inkvale
