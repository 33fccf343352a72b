/*
 * Joins an arrow to the body of a figure of its own colour after all enemies of that colour have
 * been hit. The joint is added to the figure's body, so this component has to remove it, either at
 * the end of the flight or when the limb explodes.
 */
#include "shooting/projectiles/stay/ProjectileLevelTargetStuckComponent.h"

#include "core/services/GameServices.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionUtility.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

void ProjectileLevelTargetStuckComponent::Deinitialize() {
    Release();
    ProjectileCollisionComponent::Deinitialize();
}

void ProjectileLevelTargetStuckComponent::OnTriggerEnter(CollidableObject* collidableObject) {
    if (!CollisionUtility::IsContainsLevelTargetRigidbody(collidableObject)) return;
    const auto target = collidableObject->Owner<LevelTarget>();
    const ShooterColorType color = mainProjectile->ColorType();
    if (!GameServices::Instance()->LevelControllerService()->Target()->IsAllEnemiesHitted(color)) return;
    if (target->ColorType() != color) return;
    const Ref<Rigidbody2D> body = CollisionUtility::FindLevelTargetRigidbody(collidableObject);
    if (!body) return;

    fixedJoint2D = body->sceneObject->AddComponent<FixedJoint2D>();
    // Switched off so that the anchor set next stands.
    fixedJoint2D->SetAutoConfigureConnectedAnchor(false);
    fixedJoint2D->SetConnectedAnchor({});
    fixedJoint2D->SetConnectedBody(mainProjectile->MainRigidbody2D());
    // A body without a limb still holds the arrow, which is then released only at the end of the
    // flight.
    stuckedLimbs = target->GetLimb(body);
    if (stuckedLimbs) stuckedLimbs->OnExploded.Add(this, &ProjectileLevelTargetStuckComponent::Release);
    // Another contact would overwrite fixedJoint2D and leave the first joint on its body.
    StopCheckCollisions();
    mainProjectile->StopTrajectoryPath();
}

// Also runs when nothing was pinned, since Deinitialize calls it after each flight.
void ProjectileLevelTargetStuckComponent::Release() {
    if (stuckedLimbs) stuckedLimbs->OnExploded.RemoveAll(this);
    stuckedLimbs = nullptr;
    Destroy(fixedJoint2D);
}

}  // namespace Inkvale
