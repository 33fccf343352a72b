/*
 * Moves the body along the shot's points with a linear path tween timed for constant speed. A
 * waypoint change sets the velocity along the next leg and starts a short turn towards it. Both
 * tweens carry this as their id, so destruction, a smash, a stop or Deinitialize can end them
 * together.
 */
#include "shooting/projectiles/flight/ProjectileTrajectoryConstShotComponent.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"
#include "shooting/weapons/settings/SniperSettings.h"

namespace Inkvale {

void ProjectileTrajectoryConstShotComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileShotComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnProjectileDestroy.Add(this, &ProjectileTrajectoryConstShotComponent::KillTweens);
    mainProjectile->OnShouldDestroy.Add(this, &ProjectileTrajectoryConstShotComponent::StopProjectile);
    // This event and the next are static and can concern other projectiles, which is why
    // StopProjectile compares its argument with its own.
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(this, &ProjectileTrajectoryConstShotComponent::StopProjectile);
    ProjectileStayApplyComponent::OnStopProjectile.Add(this, &ProjectileTrajectoryConstShotComponent::StopProjectile);
}

void ProjectileTrajectoryConstShotComponent::Deinitialize() {
    mainProjectile->OnProjectileDestroy.RemoveAll(this);
    mainProjectile->OnShouldDestroy.RemoveAll(this);
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(this);
    KillTweens();
    ProjectileShotComponent::Deinitialize();
}

void ProjectileTrajectoryConstShotComponent::ApplySettings(WeaponSettings* settings) {
    const auto* sniperSettings = dynamic_cast<const SniperSettings*>(settings);
    if (sniperSettings == nullptr) return;
    speed = sniperSettings->Speed();
    smoothDuration = sniperSettings->smoothDuration;
}

void ProjectileTrajectoryConstShotComponent::OnTrajectoryShot(const std::vector<Vector2>& points) {
    trajectory = points;
    // A path needs at least one leg. OnWaypointChange relies on this too, since size() - 2 would
    // wrap round for a shorter list.
    if (trajectory.size() < 2) return;

    Rigidbody2D* body = mainProjectile->MainRigidbody2D();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    body->SetPosition(trajectory.front());
    // Nose first from the start: a wall that it sets out against judges it by its nose in the first step.
    const auto way = std::ranges::find_if(trajectory, [&](Vector2 point) { return point != trajectory.front(); });
    // Repeats of the first point are skipped, as they give no direction; if all points coincide,
    // the rotation stays as it is.
    if (way != trajectory.end()) body->SetRotation(Heading(Normalized(*way - trajectory.front())));

    std::vector<Vector3> path;
    path.reserve(trajectory.size());
    float length = 0;
    for (const Vector2& point : trajectory) {
        if (!path.empty()) length += glm::distance(Vector2(path.back()), point);
        path.emplace_back(point, 0.0f);
    }
    // Time is length over speed: points (0, 0), (3, 4) and (3, 10) make 5 + 6 = 11 units, which at
    // speed 22 take 0.5 seconds. A speed of 0 gives duration 0 instead of a division by zero.
    Tweens::Path(body, std::move(path), speed > 0 ? length / speed : 0)
        .SetEase(Ease::Linear)
        .SetId(this)
        .OnWaypointChange({this, &ProjectileTrajectoryConstShotComponent::OnWaypointChange});
}

void ProjectileTrajectoryConstShotComponent::OnWaypointChange(int index) {
    // The last waypoint starts no leg of its own, so the index is held to the last pair: with 3
    // points, index 2 becomes 1 and the direction stays that from point 1 to point 2. The velocity
    // set from it is what the body flies on with after the path.
    const std::size_t from = std::min<std::size_t>(index, trajectory.size() - 2);
    const Vector2 direction = Normalized(trajectory[from + 1] - trajectory[from]);
    mainProjectile->MainRigidbody2D()->SetVelocity(direction * speed);
    TurnTo(Heading(direction));
}

void ProjectileTrajectoryConstShotComponent::TurnTo(float heading) {
    // Walls judge an arrow by its nose, so it turns in physics steps and thus alike at every frame rate.
    const Ref<Rigidbody2D> body = mainProjectile->MainRigidbody2D();
    const float from = body->Rotation();
    // Ends only the earlier turn; the path tween under the same id goes on.
    turn.Kill();
    turn = Tweens::ToFloat(from, from + DeltaAngle(from, heading), smoothDuration,
                           {body.Get(), &Rigidbody2D::MoveRotation})
               .SetUpdate(UpdateType::Fixed)
               .SetId(this);
    // The next waypoint usually replaces the turn before its first update, so it takes this step now.
    turn.Goto(Time::FixedDeltaTime());
}

void ProjectileTrajectoryConstShotComponent::StopProjectile(Projectile* projectile) {
    if (projectile != mainProjectile) return;
    KillTweens();
    mainProjectile->MainRigidbody2D()->SetBodyType(RigidbodyType2D::Dynamic);
}

void ProjectileTrajectoryConstShotComponent::KillTweens() {
    Tweens::Kill(this);
}

}  // namespace Inkvale
