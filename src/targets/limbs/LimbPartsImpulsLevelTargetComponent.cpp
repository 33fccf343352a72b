/*
 * Pushes the ragdoll body of a bone when a projectile touches it. The events of all parts lead to
 * one handler, which uses the bone name to find the body and its multiplier, and the projectile
 * type to find the base impulse. It checks neither colour nor damage.
 */
#include "targets/limbs/LimbPartsImpulsLevelTargetComponent.h"

#include "core/settings/FindRow.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/text/Format.h"
#include "levels/collisions/CollidableObject.h"
#include "objects/physical/PhysicsCalculation.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

void LimbPartsImpulsLevelTargetComponent::Enable() {
    for (LevelTargetLimbPart* part : limbsParts)
        part->OnCollidableObjectHitted.Add(this, &LimbPartsImpulsLevelTargetComponent::Part_OnCollidableObjectHitted);
}

void LimbPartsImpulsLevelTargetComponent::Disable() {
    for (LevelTargetLimbPart* part : limbsParts) part->OnCollidableObjectHitted.RemoveAll(this);
}

void LimbPartsImpulsLevelTargetComponent::Part_OnCollidableObjectHitted(CollidableObject* collidable,
                                                                        LevelTargetLimbPart* part) {
    // Contacts whose owner is not a projectile give no push.
    Projectile* projectile = collidable->Owner<Projectile>();
    if (projectile == nullptr) return;
    const Ref<Rigidbody2D> body = levelTarget->Ragdoll2D()->GetRigidbody(part->BoneName());
    if (!body) return;
    const LevelTargetSettings& settings = *levelTarget->Settings();
    const auto* partData = settings.FindLimbPartData(part->BoneName());
    if (partData == nullptr) return;

    // The projectile's row gives the base and the part's row scales it: 10 with a multiplier of
    // 0.5 passes 5 to the calculation.
    const float impuls = ValueOf(settings.FindProjectileData(projectile->Type()),
                                 &LevelTargetSettings::ProjectileData::projectileCollisionImpuls);
    const Vector2 force = PhysicsCalculation::GetLimbPartImpuls(projectile, impuls * partData->impulsMultiplier);
    body->AddForce(force, ForceMode2D::Impulse);
    // The text is built only when somebody listens, which spares the formatting on each contact.
    if (OnShouldLog.HasHandlers())
        OnShouldLog.Raise(Format("Bone {0} get impuls {1} from projectile", part->BoneName(), glm::length(force)));
}

}  // namespace Inkvale
