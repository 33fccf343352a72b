/*
 * Grips a body that the beam meets, draws it to a place in front of the muzzle, keeps it there,
 * and throws or drops it. A pull request runs TryGrab() and StartPulling(), which starts Carry();
 * that routine goes through Pull() and then Hold() in fixed steps. Throws, drops, misses and
 * teardown all pass through LetGo(), which puts weight, sound and routine right in one place.
 * isGripping, and not the body's reference, tells whether a grip is open, since the body can
 * vanish first. OnTrajectoryShot() must have stored the beam's start before the pull request
 * comes.
 */
#include "shooting/weapons/ProjectilePullThrowComponent.h"

#include <algorithm>
#include <limits>

#include "core/keys/AudioKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/animation/tween/TweenKey.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionUtility.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/spikes/Spikes.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/Aim.h"
#include "shooting/weapons/GravitygunBeam.h"
#include "shooting/weapons/GravitygunWeapon.h"
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

namespace {

/// A pulled body is held once it is this near its place.
constexpr float ArrivalDistance = 1;

bool IsPullable(CollidableObjectType type) {
    using enum CollidableObjectType;
    return type == EnemyStand || type == EnemyTrigger || type == PhysicalObject || type == Spikes;
}

// A missing body counts as fixed, so TryGrab() gives up before a grip could hold a null body.
bool IsFixed(const Rigidbody2D* body) {
    return body == nullptr || body->BodyType() == RigidbodyType2D::Static ||
           body->Constraints() == RigidbodyConstraints2D::FreezeAll;
}

/// Not the body itself, whose tweens are its object's path.
TweenKey GravityTweenKey(const Rigidbody2D& body) {
    return body.sceneObject;
}

}  // namespace

void ProjectilePullThrowComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileShotComponent::Initialize(mainProjectileValue, type);
    GravitygunWeapon::OnShouldPullObject.Add(this, &ProjectilePullThrowComponent::Weapon_OnShouldPullObject);
    GravitygunWeapon::OnShouldThrowObject.Add(this, &ProjectilePullThrowComponent::Weapon_OnShouldThrowObject);
    Level::OnLevelStateChanged.Add(this, &ProjectilePullThrowComponent::Level_OnLevelStateChanged);
}

void ProjectilePullThrowComponent::Deinitialize() {
    GravitygunWeapon::OnShouldPullObject.RemoveAll(this);
    GravitygunWeapon::OnShouldThrowObject.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    // Throws and misses clear isGripping in LetGo(), so a grip that is still open here was cut
    // short. The body gets its weight back but no new speed.
    if (isGripping) {
        LetGo();
        OnObjectReleased.Raise(pulledLevelObject);
        OnPullAborted.Raise();
    }
    ProjectileShotComponent::Deinitialize();
}

void ProjectilePullThrowComponent::ApplySettings(WeaponSettings* settings) {
    // Settings of another type leave this null, and a pull request then ends as a miss.
    gravitySettings = dynamic_cast<BoltreachGravitygunSettings*>(settings);
    if (!gravitySettings)
        CustomDebug::LogFormat("Apply logic for settings {0} not implemented in {1}!", settings->Name(),
                               "ProjectilePullThrowComponent");
}

Vector2 ProjectilePullThrowComponent::WeaponDirection() const {
    return projectileSpawnRoot->Right();
}

Vector2 ProjectilePullThrowComponent::PulledTargetPosition() const {
    // Worked out afresh on each call, so the place follows the aim: a muzzle at (2, 1) that points
    // along (1, 0) with a stop distance of 3 gives (5, 1).
    return Vector2(projectileSpawnRoot->Position()) + WeaponDirection() * gravitySettings->distanceToStopPull;
}

Vector2 ProjectilePullThrowComponent::FromMuzzleToBody() const {
    return pulledRigidbody2D->Position() - Vector2(projectileSpawnRoot->Position());
}

void ProjectilePullThrowComponent::OnTrajectoryShot(const std::vector<Vector2>& trajectory) {
    // Needs at least one point, since front() reads the first.
    beamStart = trajectory.front();
}

// Tries the hits in the order that CastAll() gives them. Hits without a collidable, monoliths and
// limbs that may not be pulled are passed over, while a type that cannot be pulled or a fixed body
// blocks the beam and ends the grab.
bool ProjectilePullThrowComponent::TryGrab(Vector2 direction) {
    // Along the beam that was shown, which starts behind the muzzle and may pass beside it.
    const Aim beam{beamStart, direction};
    const float muzzleDistance = beam.DistanceAlong(projectileSpawnRoot->Position());
    std::vector<RaycastHit2D> hits;
    GravitygunBeam::CastAll(beam.origin, direction, GravitygunBeam::Radius(gravitySettings), hits);
    for (const RaycastHit2D& hit : hits) {
        CollidableObject* collidable = hit.collider ? hit.collider->GetComponent<CollidableObject>() : nullptr;
        if (collidable == nullptr) continue;
        if (!IsPullable(collidable->Type())) return false;

        std::optional<Grip> grip;
        if (PhysicalLevelObject* object = collidable->Owner<PhysicalLevelObject>()) {
            if (object->PhysicalData().type == PhysicalLevelObjectType::Monolit) continue;
            if (IsFixed(object->GetRigidbody2D())) return false;
            grip = GripOn(*object);
            // LetGo() takes this handler off again. Targets get none; for them the loops in Pull()
            // and Hold() notice that the body is gone.
            object->OnPreDestroy.Add(this, &ProjectilePullThrowComponent::Object_OnPreDestroy);
        } else if (LevelTarget* target = collidable->Owner<LevelTarget>()) {
            grip = GripOn(*target, *collidable);
        }
        if (grip) {
            // The hit is measured from the beam's start, so the stretch up to the muzzle comes
            // off: a hit at 6 with the muzzle at 1.5 gives 4.5. A hit at 1 would give -0.5 and
            // becomes 0, which Weapon_OnShouldThrowObject() takes as pulled far enough.
            StartPulling(*grip, std::max(hit.distance - muzzleDistance, 0.0f));
            return true;
        }
    }
    return false;
}

ProjectilePullThrowComponent::Grip ProjectilePullThrowComponent::GripOn(PhysicalLevelObject& object) const {
    object.StopMoving();
    return {&object, object.GetRigidbody2D(), 1, gravitySettings->throwImpulsMagnitudeObjects};
}

// Grips the ragdoll's root, unless the part that was hit is a limb already chopped off: that one
// is pulled by its own body, with its own multiplier and throw speed. Gives nothing where the
// settings forbid the limb or no body is found.
std::optional<ProjectilePullThrowComponent::Grip> ProjectilePullThrowComponent::GripOn(
    LevelTarget& target, CollidableObject& collidable) const {
    target.ApplyRagdoll();
    Grip grip{&target, target.Ragdoll2D()->RootRigidbody(), gravitySettings->rootCharacterPullMultiplier,
              gravitySettings->throwImpulsMagnitudeLevelTarget};

    const LevelTargetLimbPart* part = collidable.GetComponent<LevelTargetLimbPart>();
    if (part != nullptr && target.IsChoppedOffLimb(part->BoneName())) {
        if (!gravitySettings->AllowPullBodyLimb(part->BoneName())) return std::nullopt;
        grip = {&target, CollisionUtility::FindLevelTargetRigidbody(&collidable),
                gravitySettings->LimbPullMultiplierMagnitude(part->BoneName()),
                gravitySettings->throwImpulsMagnitudeLimbs};
    }
    if (grip.body == nullptr) return std::nullopt;

    // Done after the refusals above, so that a refused target keeps its body types and drag. All
    // the bodies change, not just the gripped one, as a static or damped one would hold the others
    // back.
    for (Rigidbody2D* body : target.Ragdoll2D()->Rigidbodies()) {
        if (body == nullptr) continue;
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetDrag(0);
        body->SetAngularDrag(0);
    }
    return grip;
}

void ProjectilePullThrowComponent::StartPulling(const Grip& grip, float distance) {
    pulledLevelObject = grip.object;
    pulledRigidbody2D = grip.body;
    throwImpulsMagnitude = grip.throwSpeed;
    hitDistance = distance;
    isGripping = true;

    // A body that is caught just after a throw has not got all of its weight back yet.
    Tweens::Complete(GravityTweenKey(*grip.body));
    // Read before Pull() sets the scale to 0, since LetGo() writes this value back.
    previuosPulledRigidbodyGravity = grip.body->GravityScale();
    grip.body->SetBodyType(RigidbodyType2D::Dynamic);
    grip.body->SetVelocity({0, 0});
    grip.body->SetAngularVelocity(0);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::GRAVYGUNTARGETSHOOTIN);
    OnObjectPull.Raise(grip.object, grip.body);
    // A listener of OnObjectPull may have ended the grip, and no routine may start for a body
    // already let go.
    if (!isGripping) return;

    // Heavier bodies come more slowly: a multiplier of 1 and a unit speed of 100 give 25 for a
    // mass of 4. A mass of 0 gives speed 0 and avoids the division.
    const float mass = grip.body->Mass();
    carryRoutine = BehaviourLifecycle::PlayRoutine(
        Carry(mass > 0 ? grip.pullMultiplier * gravitySettings->pullSpeedForOneMassUnit / mass : 0));
}

Routine ProjectilePullThrowComponent::Carry(float pullSpeed) {
    // The shooter settles its aim right after the shot, which must not count as a turn.
    co_await Wait::FixedStep();
    co_await Pull(pullSpeed);
    // A broken grip clears isGripping, while arrival and a vanished body leave it set. With the
    // body gone, Hold() stops at its first check and the carrier is destroyed below, the grip
    // still open for Deinitialize() to report as aborted.
    if (isGripping) co_await Hold();
    if (isGripping) mainProjectile->Destroy();
}

Routine ProjectilePullThrowComponent::Pull(float pullSpeed) {
    Vector2 previousDirection = WeaponDirection();
    while (pulledRigidbody2D && pulledRigidbody2D->IsActiveAndEnabled()) {
        const Vector2 direction = WeaponDirection();
        const Vector2 toTarget = PulledTargetPosition() - pulledRigidbody2D->Position();
        const float distance = glm::length(toTarget);
        // The exchange stores the new direction and hands back the last step's, so this is the
        // turn within one step; it is 0 on the first pass.
        const float turn = Angle(direction, std::exchange(previousDirection, direction));
        // Astray needs all three: the body is ahead of the muzzle, too far off the aim by angle,
        // and too far from its place. Near the muzzle even a small offset makes a wide angle, so
        // the angle alone would drop bodies that have almost arrived.
        const bool isAstray = glm::dot(FromMuzzleToBody(), direction) > 0 &&
                              Angle(direction, FromMuzzleToBody()) > gravitySettings->maxObjectsAngleToReset &&
                              distance > gravitySettings->maxObjectsDistanceToReset;
        if (isAstray || turn > gravitySettings->anglePerFrameToStopPull) {
            // Comes before BreakGrip(), whose LetGo() would clear the body that has to be given
            // its falling speed.
            ThrowOut(toTarget, false);
            BreakGrip();
            co_return;
        }
        if (distance < ArrivalDistance) {
            // Snapped to its place and made weightless, so that Hold() starts without leftover
            // speed or sag.
            pulledRigidbody2D->SetPosition(PulledTargetPosition());
            pulledRigidbody2D->SetVelocity({0, 0});
            pulledRigidbody2D->SetGravityScale(0);
            co_return;
        }
        // Never past its place, or a light body would swing about it for good.
        pulledRigidbody2D->SetVelocity(Normalized(toTarget) * std::min(pullSpeed, distance / Time::FixedDeltaTime()));
        co_await Wait::FixedStep();
    }
}

// Moves the body along with the aim and gives up when it lags more and more. With a limit of 10
// degrees, a lag of 12 and then 11 keeps the grip, 12 and then 13 breaks it, and a lag of 10 or
// less starts the comparison anew.
Routine ProjectilePullThrowComponent::Hold() {
    constexpr float OnAim = std::numeric_limits<float>::max();
    holdSoundGuid = SoundManager::Instance()->PlaySound(AudioKeys::Ingame::GRAVYGUNTARGETCLOUDLOOP, 1, true);
    const Ref<LevelTarget> target = pulledLevelObject.As<LevelTarget>();
    const auto ragdollBodies = target ? target->Ragdoll2D()->Rigidbodies() : std::vector<Ref<Rigidbody2D>>();
    float previousHoldAngle = OnAim;
    Vector2 previousDirection = WeaponDirection();

    while (pulledRigidbody2D && pulledRigidbody2D->IsActiveAndEnabled()) {
        // Measured against the last step's direction, because that is where the body was sent; the
        // current one would count the aim's newest turn as lag.
        const float off = Angle(FromMuzzleToBody(), previousDirection);
        if (off <= gravitySettings->anglePerFrameToReset) {
            previousHoldAngle = OnAim;
        } else {
            for (Rigidbody2D* body : ragdollBodies) {
                if (body != nullptr) body->MovePosition(PulledTargetPosition());
            }
            // previousHoldAngle starts at the largest float, so the first step off the aim never
            // breaks the grip.
            if (off > std::exchange(previousHoldAngle, off)) {
                BreakGrip();
                co_return;
            }
        }
        previousDirection = WeaponDirection();
        pulledRigidbody2D->SetAngularVelocity(0);
        pulledRigidbody2D->MovePosition(PulledTargetPosition());
        co_await Wait::FixedStep();
    }
}

void ProjectilePullThrowComponent::ThrowOut(Vector2 direction, bool isFarEnough) {
    // Kept here because LetGo() clears the member.
    const Ref<Rigidbody2D> body = pulledRigidbody2D;
    LetGo();
    if (body) {
        // The hold's last move is still to be made, and would take the place of the first step of the flight.
        body->SetPosition(body->Position());
        // Set as a velocity, so the body's mass does not change the speed of a throw or a drop.
        body->SetVelocity(Normalized(direction) *
                          (isFarEnough ? throwImpulsMagnitude : gravitySettings->fallImpulsMagnitude));
    }
    if (body && isFarEnough) {
        const auto weigh = [body, gravity = previuosPulledRigidbodyGravity](float factor) {
            if (body) body->SetGravityScale(gravity * factor);
        };
        // LetGo() has just restored the full weight, so the first factor is applied at once and
        // not left to the tween's first update. With a gravity of 2, a factor of 0.25 gives 0.5.
        weigh(gravitySettings->gravityReturnAnimation.beginValue);
        gravitySettings->gravityReturnAnimation.Play(weigh, GravityTweenKey(*body));
    }
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::GRAVYGUNSHOOTOUT);
    OnObjectReleased.Raise(pulledLevelObject);
}

// May run twice for one grip: the second call finds no body and leaves its gravity alone.
// pulledLevelObject stays set, because callers pass it to OnObjectReleased afterwards.
void ProjectilePullThrowComponent::LetGo() {
    isGripping = false;
    carryRoutine.Stop();
    SoundManager::Instance()->StopSound(std::exchange(holdSoundGuid, {}));
    if (const auto object = pulledLevelObject.As<PhysicalLevelObject>()) object->OnPreDestroy.RemoveAll(this);
    if (Rigidbody2D* body = std::exchange(pulledRigidbody2D, nullptr))
        body->SetGravityScale(previuosPulledRigidbodyGravity);
}

void ProjectilePullThrowComponent::BreakGrip() {
    MarkMissed();
    OnHoldBreak.Raise();
}

void ProjectilePullThrowComponent::MarkMissed() {
    // First, so that isGripping is false by the time the carrier is destroyed; otherwise
    // Deinitialize() would report an abort on top of the miss.
    LetGo();
    OnPullMiss.Raise();
    OnObjectReleased.Raise(pulledLevelObject);
    mainProjectile->Destroy();
}

void ProjectilePullThrowComponent::Weapon_OnShouldPullObject(Transform* root, Vector2 direction) {
    projectileSpawnRoot = root;
    if (gravitySettings && TryGrab(direction)) return;
    MarkMissed();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::GRAVYGUNDRYSHOT);
}

void ProjectilePullThrowComponent::Weapon_OnShouldThrowObject(Vector2 direction) {
    if (pulledRigidbody2D) {
        // The way covered so far: a body caught at 10 that is now 4 from its place has come 6, a
        // share of 0.6. Below the least share it is dropped at falling speed. The test for 0 comes
        // first and keeps the division from running on it.
        const float pulledDistance = hitDistance - glm::distance(pulledRigidbody2D->Position(), PulledTargetPosition());
        ThrowOut(direction, Approximately(hitDistance, 0) ||
                                pulledDistance / hitDistance >= gravitySettings->minDistanceFactorForThrowHit);
    }
    mainProjectile->Destroy();
}

void ProjectilePullThrowComponent::Object_OnPreDestroy() {
    if (isGripping) MarkMissed();
}

void ProjectilePullThrowComponent::Level_OnLevelStateChanged(LevelState state) {
    if (!isGripping || (state != LevelState::AllTargetsHitted && state != LevelState::FriendlyDeath)) return;
    // Dropped along the aim at falling speed, however far it had been pulled.
    ThrowOut(WeaponDirection(), false);
    mainProjectile->Destroy();
}

}  // namespace Inkvale
