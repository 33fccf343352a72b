/*
 * Examines the surroundings when a portal shot is about to be destroyed. A place already taken, or
 * an edge that is too short, gives a miss effect; an edge with enough room is reported through
 * OnMonolithCollision. Deinitialize then raises OnProjectileDestroyed whatever the outcome, so
 * listeners can rely on it to close each flight.
 */
#include "shooting/projectiles/destroy/ProjectilePortalComponent.h"

#include "core/keys/EffectKeys.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/monolith/MonolithUtility.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/portals/PortalController.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"
#include "objects/spikes/Spikes.h"
#include "shooting/projectiles/ProjectileEffects.h"
#include "shooting/projectiles/kinds/BoltreachPortalgunProjectile.h"

namespace Inkvale {
namespace {

// Returns the first match in the order in which the physics query lists the colliders. No
// distances are compared, so it need not be the nearest one. Colliders without a CollidableObject,
// or with another kind of owner, are skipped.
template <class Owner>
Ref<Owner> FindFirstNear(Vector2 position, float radius) {
    std::vector<Ref<Collider2D>> colliders;
    Physics2D::OverlapCircleAll(position, radius, LayerMask::All(), colliders);
    for (const auto& collider : colliders) {
        const auto collidable = collider->GetComponent<CollidableObject>();
        if (const Ref<Owner> owner = collidable ? collidable->Owner<Owner>() : nullptr) return owner;
    }
    return nullptr;
}

bool IsPlaceTaken(Vector2 position) {
    constexpr float radius = BoltreachPortalgunProjectile::MonolithSpikesCastRadius;
    const auto spikes = FindFirstNear<Spikes>(position, radius);
    // Spikes block the place only when their type is Monolit, whereas a portal within the radius
    // blocks it always.
    return (spikes && spikes->PhysicalData().type == PhysicalLevelObjectType::Monolit) ||
           FindFirstNear<PortalObject>(position, radius);
}

void PlayMissEffect(Vector3 position) {
    // The colour of the miss follows the type that PortalController would create: green for the
    // first portal, orange otherwise.
    const bool isFirst = PortalController::CreateType() == PortalObjectType::First;
    ProjectileEffects::PlayAt(
        isFirst ? EffectKeys::FxWeaponPortalGunBulletGreenMiss : EffectKeys::FxWeaponPortalGunBulletOrangeMiss,
        position);
}

}  // namespace

void ProjectilePortalComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldDestroy.Add(this, &ProjectilePortalComponent::Projectile_OnShouldDestroy);
}

void ProjectilePortalComponent::Deinitialize() {
    mainProjectile->OnShouldDestroy.RemoveAll(this);
    ProjectileComponent::Deinitialize();
    // Raised last, after the component has unsubscribed and the base class has deinitialized.
    OnProjectileDestroyed.Raise();
}

void ProjectilePortalComponent::Projectile_OnShouldDestroy() {
    const Vector3 position = mainProjectile->transform->Position();
    if (IsPlaceTaken(position)) return PlayMissEffect(position);
    const auto monolith = FindFirstNear<LevelObjectMonolith>(position, BoltreachPortalgunProjectile::CastRadius);
    // With no monolith in reach, the shot ends without a report and without a miss effect from
    // here.
    if (!monolith) return;

    const auto [start, end] = MonolithUtility::GetLeftAndRightNearPoint(monolith, position);
    // Moves the hit onto the edge itself: for an edge from (0, 0) to (4, 0) and a shot at (1, 2),
    // the hit point is (1, 0).
    const Vector3 hitPoint = CommonUtility::NearestPointOnSegment(start, end, position);
    // The whole edge is measured, not the room on either side of the hit. With a minimum of 2, an
    // edge of length 1.5 is a miss and one of exactly 2 is accepted.
    if (glm::distance(start, end) < IngameData::Settings().portalsSettings->minPortalWidthForCollision)
        return PlayMissEffect(hitPoint);
    OnMonolithCollision.Raise(hitPoint, start, end);
}

}  // namespace Inkvale
