/*
 * Sorts the contacts of a figure's limbs by the kind of the object touched and passes each to the
 * matching virtual handler, which derived classes supply for most kinds. For projectiles it keeps
 * a list of hits, shared by all limbs of the figure, so that one flight is accepted once however
 * many limbs it crosses. A rebound strikes the projectile from that list and lets it hit again.
 * The list is emptied on Initialize and on Disable, so no hit carries over into the next use.
 */
#include "targets/limbs/ProjectileHitHandler.h"

#include <algorithm>

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/spikes/Spikes.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileReboundComponent.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

void ProjectileHitHandler::Initialize(LevelTarget* target) {
    LimbsCollisionHandler::Initialize(target);
    hittedProjectiles.clear();
}

void ProjectileHitHandler::Enable() {
    LimbsCollisionHandler::Enable();
    // The rebound event is static and reports projectiles that never touched this figure too; for
    // those the removal finds no entry and does nothing.
    ProjectileReboundComponent::OnRebound.Add(this, &ProjectileHitHandler::RemoveHittedProjectile);
}

void ProjectileHitHandler::Disable() {
    ProjectileReboundComponent::OnRebound.RemoveAll(this);
    hittedProjectiles.clear();
    LimbsCollisionHandler::Disable();
}

void ProjectileHitHandler::HandleCollidableObjectCollision(CollidableObject* collidable, LevelTargetLimb* limb) {
    // A contact that was routed ends here; the log lines are for those whose owner or parts didn't
    // fit their kind.
    if (Route(collidable, limb)) return;

    CustomDebug::LogFormat("Wrong Collidable Object Type on {0}.", collidable->Name());
    if (collidable->Type() == CollidableObjectType::EnemyTrigger)
        CustomDebug::LogFormat("Wrong Game Object Reference on {0}.", collidable->Name());
}

// The handlers' return values are dropped here. True means that the contact was understood, not
// that it did damage: a projectile refused for its colour still gives true and logs nothing.
bool ProjectileHitHandler::Route(CollidableObject* collidable, LevelTargetLimb* limb) {
    switch (collidable->Type()) {
        case CollidableObjectType::Monolith: HandleMonolithCollision(limb); return true;
        case CollidableObjectType::PhysicalObject: {
            PhysicalLevelObject* object = collidable->Owner<PhysicalLevelObject>();
            if (object != nullptr) HandlePhysicalLevelObjectCollision(object, limb);
            return object != nullptr;
        }
        case CollidableObjectType::EnemyTrigger: {
            LevelTargetLimbPart* otherPart = collidable->GetComponent<LevelTargetLimbPart>();
            LevelTarget* other = collidable->Owner<LevelTarget>();
            // The parts of one ragdoll overlap all the time; their lines in the log mean no fault.
            if (otherPart == nullptr || other == nullptr || other == levelTarget) return false;
            HandleAnotherLimbPartCollision(otherPart, other, limb);
            return true;
        }
        case CollidableObjectType::Projectile: {
            Projectile* projectile = collidable->Owner<Projectile>();
            if (projectile != nullptr) HandleProjectileCollision(projectile, limb);
            return projectile != nullptr;
        }
        case CollidableObjectType::Spikes: {
            Spikes* spikes = collidable->Owner<Spikes>();
            if (spikes != nullptr) HandleSpikesCollision(spikes, limb);
            return spikes != nullptr;
        }
        case CollidableObjectType::AcidLiquid:
            if (!collidable->Owner<LiquidLevelObject>()) return false;
            HandleLiquidCollision(limb);
            return true;
        // Kinds without a case of their own are ignored on purpose and count as routed, so they
        // don't fill the log.
        default: return true;
    }
}

// The limb is unnamed because the check is per figure. A projectile on flight 3 that meets an arm
// is stored as flight 3 and gives 0; when it meets the leg on the same flight the result is empty.
// Reused on flight 4, it no longer matches and is accepted again.
std::optional<float> ProjectileHitHandler::HandleProjectileCollision(Projectile* projectile, LevelTargetLimb*) {
    const auto isThisFlight = [projectile](const Hit& hit) {
        return hit.projectile == projectile && hit.flightNumber == projectile->FlightNumber();
    };
    if (!IsColorMatch(projectile) || std::ranges::any_of(hittedProjectiles, isThisFlight)) return std::nullopt;

    // Drops the entry of an earlier flight first, so the list holds at most one entry per
    // projectile.
    RemoveHittedProjectile(projectile);
    hittedProjectiles.push_back({projectile, projectile->FlightNumber()});
    // Zero is an accepted hit that has no damage yet, which a caller must keep apart from the
    // empty result of a refusal.
    return 0.0f;
}

bool ProjectileHitHandler::IsColorMatch(Projectile* projectile) const {
    return ColorTypesSolutions::CanHitEnemy(projectile, levelTarget);
}

void ProjectileHitHandler::RemoveHittedProjectile(Projectile* projectile) {
    std::erase_if(hittedProjectiles, [projectile](const Hit& hit) { return hit.projectile == projectile; });
}

}  // namespace Inkvale
