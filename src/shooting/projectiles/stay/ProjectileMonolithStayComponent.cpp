#include "shooting/projectiles/stay/ProjectileMonolithStayComponent.h"

#include "core/utils/CommonUtility.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/monolith/MonolithUtility.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "objects/planks/DynamicPlank.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"

namespace Inkvale {

void ProjectileMonolithStayComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileStayComponent::Initialize(mainProjectileValue, type);
    feedback = SmashFeedback(CurrentWeaponSkin());
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(
        this, &ProjectileMonolithStayComponent::ProjectileSmashApplyComponent_OnSmashProjectile);
}

void ProjectileMonolithStayComponent::Deinitialize() {
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    ProjectileStayComponent::Deinitialize();
}

std::optional<Vector3> ProjectileMonolithStayComponent::CanStayProjectileOnCollision(
    CollidableObject* collidableObject) {
    const auto monolith = collidableObject->Owner<LevelObjectMonolith>();
    if (!monolith) {
        // A plank goes on along its track without what stays in it, so an arrow breaks on it at any angle; its path
        // would otherwise drag it on against the plank until it came out on the far side.
        if (collidableObject->Owner<DynamicPlank>()) Break(collidableObject);
        return std::nullopt;
    }

    const Vector3 position = mainProjectile->transform->Position();
    const Vector2 forward = Rotated({1, 0}, mainProjectile->MainRigidbody2D()->Rotation());
    const auto [start, end] = MonolithUtility::GetLeftAndRightNearPoint(monolith, position);
    const Vector2 edge = end - start;
    // Outlines run clockwise, so the inside of the wall lies clockwise of each edge.
    const bool pointsIntoWall = CommonUtility::IsDirectedOnAnotherVector(edge, forward);
    if (pointsIntoWall && std::min(Angle(forward, edge), Angle(forward, -edge)) > minAngleToStayInMonolith)
        return position + Vector3(forward * offset, 0);

    Break(collidableObject);
    return std::nullopt;
}

void ProjectileMonolithStayComponent::Break(CollidableObject* collidableObject) {
    if (wasProjectileSmashed) return;
    feedback.Play(*mainProjectile);
    mainProjectile->Smash(collidableObject);
}

void ProjectileMonolithStayComponent::ProjectileSmashApplyComponent_OnSmashProjectile(Projectile* projectile) {
    if (projectile == mainProjectile) wasProjectileSmashed = true;
}

}  // namespace Inkvale
