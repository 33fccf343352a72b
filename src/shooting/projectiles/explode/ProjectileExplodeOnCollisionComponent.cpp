/*
 * Turns a trigger contact into an explosion. A contact that qualifies moves the rocket onto the
 * figure's torso if a figure was hit, stops further checks, raises OnShouldExplode and destroys
 * the rocket. If another projectile caused it, that one may be destroyed too.
 */
#include "shooting/projectiles/explode/ProjectileExplodeOnCollisionComponent.h"

#include "core/services/GameServices.h"
#include "engine/base/Log.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

ProjectileExplodeOnCollisionComponent::ProjectileExplodeOnCollisionComponent(
    std::vector<CollidableObjectType> collisionTypes, CollisionNotifier* projectileCollisionNotifier)
    : ProjectileCollisionComponent(projectileCollisionNotifier), collisionTypes(std::move(collisionTypes)) {}

void ProjectileExplodeOnCollisionComponent::OnTriggerEnter(CollidableObject* collidableObject) {
    if (!GoesOffOn(collidableObject)) return;
    const auto target = collidableObject->Owner<LevelTarget>();
    // The move precedes the event, so that the blast is centred on the torso and not on the limb
    // that was touched. Without a torso the rocket flies on, with its collision checks still
    // running.
    if (target && !MoveOntoTorso(*target)) return;

    const auto other = collidableObject->Owner<Projectile>();
    // Stopped before the event, so that contacts arising during the blast cannot set the rocket
    // off again.
    StopCheckCollisions();
    OnShouldExplode.Raise(mainProjectile, collidableObject);
    mainProjectile->Destroy();

    // An arrow flies on for as long as there are rockets of its colour left to shoot down.
    const LevelProjectileController* projectiles = GameServices::Instance()->LevelControllerService()->Projectile();
    // With two rockets of one colour, the arrow survives the first hit because the search still
    // finds the second rocket; after the second hit none is left and the arrow goes too.
    if (other && !projectiles->IsAnyActiveProjectileExists(mainProjectile->Type(), mainProjectile->ColorType()))
        other->Destroy();
}

bool ProjectileExplodeOnCollisionComponent::GoesOffOn(CollidableObject* collidableObject) const {
    // The owner decides which rule applies, and the order matters: projectiles go by colour and
    // figures by their state, and neither falls through to the listed types.
    if (const auto other = collidableObject->Owner<Projectile>())
        return ColorTypesSolutions::ShouldExplodeProjectiles(mainProjectile, other);
    // Bosses, figures already hit and spared shooters do not set the rocket off.
    if (const auto target = collidableObject->Owner<LevelTarget>())
        return !target->IsBoss() && !target->IsHitted() &&
               !ProjectileExplodeApplyComponent::Spares(*mainProjectile, *target);
    return std::ranges::count(collisionTypes, collidableObject->Type()) > 0;
}

bool ProjectileExplodeOnCollisionComponent::MoveOntoTorso(const LevelTarget& target) {
    const LevelTargetLimb* torso = target.FindLimb("body_char");
    if (torso == nullptr) {
        Log::Error("A rocket cannot go off on {}, which has no torso", target.Name());
        return false;
    }
    mainProjectile->transform->SetPosition(torso->transform->Position());
    return true;
}

}  // namespace Inkvale
