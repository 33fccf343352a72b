/*
 * Casts the ray once per frame, draws it to where it ends and reports victims to the laser, whose
 * event leads to their burning. When the ray meets a portal, a static event asks for the way out.
 * The answer arrives in PortalController_OnAllowTeleportRay, which starts a routine that casts and
 * draws a second stretch every frame, until the ray leaves the portal or the laser is disabled.
 * Both stretches use HitFirstObject and its shared `hits` buffer.
 */
#include "levels/lasers/LaserVisualSpreadComponent.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Collider2D.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/lasers/LaserLevelObject.h"
#include "levels/lasers/LaserSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/portals/PortalController.h"
#include "objects/portals/PortalObject.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {
namespace {

// Only these types are searched for a victim. Portal is among them for the teleported ray: without
// it, the walk over the hits would break off at a portal instead of looking past it.
constexpr std::array allowDestroyTypes{CollidableObjectType::EnemyStand,     CollidableObjectType::EnemyTrigger,
                                       CollidableObjectType::PhysicalObject, CollidableObjectType::Spikes,
                                       CollidableObjectType::Projectile,     CollidableObjectType::Portal};

const LaserSettings& Settings() {
    return *IngameData::Settings().laserSettings;
}

// Either the collidable's own type or the data of the prop that owns it can stop the ray.
bool StopsRay(const CollidableObject& collidable) {
    if (collidable.Type() == CollidableObjectType::Monolith) return true;
    const auto prop = collidable.Owner<PhysicalLevelObject>();
    return prop && prop->PhysicalData().type == PhysicalLevelObjectType::Monolit;
}

/// A figure is knocked down, and burns as a whole unless the limb that was hit has come off.
ILaserDestroyable* TakeVictim(const CollidableObject& collidable) {
    const auto target = collidable.Owner<LevelTarget>();
    if (!target) return collidable.Owner<ILaserDestroyable>();

    // Runs before the limb is looked up, and again in every frame of a touch.
    target->ApplyRagdoll();
    const auto part = collidable.GetComponent<LevelTargetLimbPart>();
    LevelTargetLimb* limb = part ? target->FindLimbOfPart(part->BoneName()) : nullptr;
    if (limb != nullptr && target->IsChoppedOffLimb(limb->RootBoneName())) return limb;
    return target;
}

}  // namespace

void LaserVisualSpreadComponent::Enable() {
    // A second Enable without a Disable between them would otherwise keep the old subscriptions
    // and effects.
    DisableLaser();
    startLineFx.Initialize(Settings().startLineFxSettings, laser->FxRoot());
    startLineFx.Play();
    if (Transform* glow = startLineFx.EffectHandlerTransform()) {
        glow->SetLocalPosition(Vector3());
        glow->SetLocalRotation({});
    }
    beam.Show(laser->transform);
    // The beam has no length until the first update measures the ray.
    beam.Place(laser->FxRoot()->Position(), laser->transform->Right(), 0);

    BehaviourLifecycle::OnUpdate.Add(this, &LaserVisualSpreadComponent::BehaviourLifecycle_OnUpdate);
    PortalController::OnAllowTeleportRay.Add(this, &LaserVisualSpreadComponent::PortalController_OnAllowTeleportRay);
    // DisableLaser leaves this subscription in place, so a repeated Enable meets it again, and
    // AddOnce keeps it single.
    laser->OnShouldDisableLaser.AddOnce(this, &LaserVisualSpreadComponent::DisableLaser);
}

void LaserVisualSpreadComponent::Disable() {
    laser->OnShouldDisableLaser.RemoveAll(this);
    DisableLaser();
}

void LaserVisualSpreadComponent::DisableLaser() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    PortalController::OnAllowTeleportRay.RemoveAll(this);
    StopTeleportedRay();
    beam.Hide();
    startLineFx.Deinitialize();
}

void LaserVisualSpreadComponent::BehaviourLifecycle_OnUpdate() {
    const Vector3 origin = laser->FxRoot()->Position();
    const Vector2 direction = laser->transform->Right();
    const RayEnd end = HitFirstObject(origin, direction, false);
    // The second stretch lasts only while the first ends in a portal. If it does, the cast above
    // has already asked for the way out.
    if (!end.isInPortal) StopTeleportedRay();
    beam.Place(origin, direction, end.distance);
    startLineFx.RecalculateDistance(end.distance);
}

// The first hit that ends the ray decides its length, so the order of the hits matters. A
// projectile at 2 and a burnable prop at 5 are both reported, the ray ends at 5, and what lies
// behind the prop is left alone. With `isTeleported` set, portals are not entered, so a ray is
// carried on only once.
LaserVisualSpreadComponent::RayEnd LaserVisualSpreadComponent::HitFirstObject(Vector2 origin, Vector2 direction,
                                                                              bool isTeleported) {
    const LayerMask raycastMask = ~LayerMask::Named({"Shooter", "Acid"});
    Physics2D::BoxCastAll(origin, {Settings().shotRendererWidth, 1}, 0, direction, Physics2D::Unlimited, raycastMask,
                          hits);

    for (const RaycastHit2D& hit : hits) {
        const auto collidable = hit.collider ? hit.collider->GetComponent<CollidableObject>() : nullptr;
        if (!collidable || collidable->Type() == CollidableObjectType::Pet) continue;

        if (const auto portal = collidable->Owner<PortalObject>(); portal && !isTeleported) {
            // The answer casts the ray beyond the portal, which refills `hits`.
            const RayEnd end{hit.distance, true};
            // `hit` refers into `hits` and may dangle after this call, so the result was built
            // beforehand.
            OnShouldTeleportLaser.Raise(portal, direction, Vector3(hit.point, 0), laser);
            return end;
        }
        if (StopsRay(*collidable)) return {hit.distance};
        if (std::ranges::count(allowDestroyTypes, collidable->Type()) == 0) break;

        ILaserDestroyable* victim = TakeVictim(*collidable);
        if (victim == nullptr) continue;
        laser->StartDestroyObject(victim);
        if (dynamic_cast<Projectile*>(victim) == nullptr) return {hit.distance};
    }
    return {Settings().defaultRayDistance};
}

void LaserVisualSpreadComponent::PortalController_OnAllowTeleportRay(LaserLevelObject* anotherLaser, Vector3 position,
                                                                     Vector2 direction) {
    // Every enabled laser hears this event, so answers meant for others are dropped.
    if (anotherLaser != laser) return;
    teleportPosition = position;
    teleportDirection = Normalized(direction);
    // The routine reads both members anew each frame. Later answers therefore only move the
    // running stretch, and they must be stored before the routine starts.
    if (!teleportSpreadRoutine.IsRunning())
        teleportSpreadRoutine = BehaviourLifecycle::PlayRoutine(SpreadTeleportedRay());
}

Routine LaserVisualSpreadComponent::SpreadTeleportedRay() {
    const Ref self(this);
    teleportBeam.Show(nullptr);
    teleportStartEffect = LaserBeam::CreateSparks(nullptr);
    // Checked after each wait, before any member is touched, so the loop ends once the component
    // is gone.
    while (self) {
        const float distance = HitFirstObject(teleportPosition, teleportDirection, true).distance;
        teleportBeam.Place(teleportPosition, teleportDirection, distance);
        if (teleportStartEffect)
            teleportStartEffect->transform->SetPosition(teleportPosition +
                                                        Vector3(teleportDirection * Settings().collisionFxOffset, 0));
        co_await Wait::Frame();
    }
}

void LaserVisualSpreadComponent::StopTeleportedRay() {
    // The second stretch's effects are created inside the routine, so when it isn't running there
    // is nothing to give back.
    if (!teleportSpreadRoutine.IsRunning()) return;
    teleportSpreadRoutine.Stop();
    teleportStartEffect.ReturnToPool();
    teleportBeam.Hide();
}

}  // namespace Inkvale
