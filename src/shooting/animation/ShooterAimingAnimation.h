#pragma once

#include <string>

#include "core/enums/WeaponType.h"
#include "core/level/LevelState.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "shooting/shooter/ShooterLookSide.h"

namespace Inkvale {

class BoneFollower;
class CustomBoneFollower;
class Shooter;
class SkeletonAnimation;
class TrackEntry;
enum class WeaponSkinType;

/// Points the arm and the weapon along the aim, by holding the aim clip still at the matching moment. The shot's clip
/// plays on top of it.
class ShooterAimingAnimation final : public Behaviour, public IDeinitializable {
public:
    static constexpr int AnimationIndex = 0;
    static constexpr int ShotIndex = 1;

    void Fields(FieldVisitor& visit) override;

    void SetupShooter(Shooter* owner);
    void Initialize();
    void Deinitialize() override;
    /// Takes the clips and the muzzle of that weapon, and queues its idle clip.
    void RefreshAimingData(WeaponSkinType weaponSkinType);

    /// Drops all other clips and takes the aiming pose.
    void SetAnimation();
    void ResetAnimation();
    void Aim(Vector2 direction);
    void SetShotAnimation();

    /// Null, with a log line, for a weapon that no shooter carries.
    Transform* GetAimStartPosition(WeaponType type) const;
    Transform* ProjectileSpawnTransform() const;
    CustomBoneFollower* ProjectileEffectBoneFollower() const { return projectileEffectBoneFollower; }
    Transform* ProjectileEffectSpawnTransform() const { return projectileEffectSpawnRoot; }
    Transform* WeaponRoot() const { return weaponRoot; }
    Transform* ProjectilesSpawnThrow() const { return projectilesSpawnThrow; }

    Event<ShooterLookSide> OnShouldTryFlip;
    Event<> OnRootsChanged;

private:
    SkeletonAnimation& Body() const;
    bool ShouldIdleWithoutWeapon() const;
    void ClearShotTrack();
    void Level_OnLevelStateChanged(LevelState state);

    Ref<BoneFollower> projectileSpawnRoot;
    Ref<Transform> projectileEffectSpawnRoot;
    Ref<CustomBoneFollower> projectileEffectBoneFollower;
    Ref<Transform> weaponRoot;
    Ref<Transform> projectilesSpawnThrow;
    std::string aimAnimation;
    std::string shotAnimation;
    Ref<TrackEntry> tracker;
    float totalAnimationDuration = 0;
    Ref<Shooter> shooter;
};

}  // namespace Inkvale
