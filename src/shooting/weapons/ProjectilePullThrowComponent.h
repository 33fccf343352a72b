#pragma once

#include <optional>

#include "core/level/LevelState.h"
#include "engine/base/Guid.h"
#include "engine/base/Routine.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"

namespace Inkvale {

class BoltreachGravitygunSettings;
class CollidableObject;
class LevelObject;
class LevelTarget;
class PhysicalLevelObject;
class Rigidbody2D;
class Transform;

/// The gravity gun's grip. Its projectile never flies: it is a carrier that lives from one grab until the body is
/// thrown, dropped or lost.
class ProjectilePullThrowComponent final : public ProjectileShotComponent {
public:
    static inline Event<LevelObject*, Rigidbody2D*> OnObjectPull;
    /// The object is null when nothing was grabbed.
    static inline Event<LevelObject*> OnObjectReleased;
    /// The grab found nothing, or the grip was lost.
    static inline Event<> OnPullMiss;
    static inline Event<> OnHoldBreak;
    /// The grip ended through no fault of the player: the carrier was taken away, or the body is gone.
    static inline Event<> OnPullAborted;

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    /// What the beam found.
    struct Grip {
        LevelObject* object;
        Rigidbody2D* body;
        float pullMultiplier;
        float throwSpeed;
    };

    void ApplySettings(WeaponSettings* settings) override;
    /// The carrier stays where it is put; the start of the aim is kept for the grab.
    void OnTrajectoryShot(const std::vector<Vector2>& trajectory) override;

    Vector2 WeaponDirection() const;
    Vector2 PulledTargetPosition() const;
    Vector2 FromMuzzleToBody() const;

    bool TryGrab(Vector2 direction);
    Grip GripOn(PhysicalLevelObject& object) const;
    std::optional<Grip> GripOn(LevelTarget& target, CollidableObject& collidable) const;
    void StartPulling(const Grip& grip, float distance);
    Routine Carry(float pullSpeed);
    /// Both end when the body is gone, or the grip is lost.
    Routine Pull(float pullSpeed);
    Routine Hold();

    void ThrowOut(Vector2 direction, bool isFarEnough);
    /// Gives the body its weight back.
    void LetGo();
    void BreakGrip();
    void MarkMissed();

    void Weapon_OnShouldPullObject(Transform* root, Vector2 direction);
    void Weapon_OnShouldThrowObject(Vector2 direction);
    void Object_OnPreDestroy();
    void Level_OnLevelStateChanged(LevelState state);

    Ref<BoltreachGravitygunSettings> gravitySettings;
    Ref<Transform> projectileSpawnRoot;
    /// Where the aim of the shot that took the carrier out started, as the beam was shown.
    Vector2 beamStart{0};
    /// How far ahead of the muzzle the body was.
    float hitDistance = 0;
    float throwImpulsMagnitude = 0;
    float previuosPulledRigidbodyGravity = 0;
    Ref<LevelObject> pulledLevelObject;
    Ref<Rigidbody2D> pulledRigidbody2D;
    /// Stays true when the body vanishes.
    bool isGripping = false;
    RoutineHandle carryRoutine;
    Guid holdSoundGuid;
};

}  // namespace Inkvale
