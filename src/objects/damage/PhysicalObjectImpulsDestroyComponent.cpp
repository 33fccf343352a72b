/*
 * Finds out what struck the prop and turns the contact into an impulse for DestroyObject. Props
 * damage each other, an enemy strikes with the mass of its stand, its remaining body or a severed
 * limb, and a pet breaks brittle props outright. Both solid contacts and trigger entries lead
 * here, through the base class's HandleContact. Impulses between bodies are computed from
 * previous-frame samplers.
 */
#include "objects/damage/PhysicalObjectImpulsDestroyComponent.h"

#include "core/settings/IngameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/physical/PhysicsCalculation.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/ragdoll/RagdollPreviousFrameBodies.h"

namespace Inkvale {

namespace {

// The materials that a pet's touch breaks. Together with metal, they are also the ones that
// HandleProp lets take part in a blow.
bool IsBrittle(PhysicalLevelObjectType material) {
    return material == PhysicalLevelObjectType::Wood || material == PhysicalLevelObjectType::Dynamite;
}

/// A chopped-off limb strikes with its own mass, and any other with that of what is left of the figure.
float StrikingMass(LevelTargetLimb* limb, LevelTarget* enemy) {
    if (enemy->IsChoppedOffLimb(limb->RootBoneName())) return PhysicsCalculation::LimbMass(limb, enemy);

    // Starts from the configured whole mass and takes off each severed limb: with a mass of 70 and
    // lost limbs of 5 and 3, the rest strikes with 62.
    float mass = IngameData::Settings().levelTarget->enemyMass;
    for (LevelTargetLimb* other : enemy->Limbs()) {
        if (enemy->IsChoppedOffLimb(other->RootBoneName())) mass -= PhysicsCalculation::LimbMass(other, enemy);
    }
    return mass;
}

}  // namespace

void PhysicalObjectImpulsDestroyComponent::Enable() {
    ImpulseDestroyComponent::Enable();
    // The base class listens to solid contacts only; this adds trigger entries, which take the
    // same path.
    collisionNotifier->OnCustomTriggerEnter2D.Add(this,
                                                  [this](SceneObject*, Collider2D* other) { HandleContact(other); });
}

void PhysicalObjectImpulsDestroyComponent::Disable() {
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    ImpulseDestroyComponent::Disable();
}

void PhysicalObjectImpulsDestroyComponent::HandleCollision(const CollidableObject& other) {
    switch (other.Type()) {
        case CollidableObjectType::PhysicalObject:
        case CollidableObjectType::Spikes: HandleProp(other.Owner<PhysicalLevelObject>()); break;
        case CollidableObjectType::EnemyTrigger:
            HandleEnemy(other.Owner<LevelTarget>(), other.GetComponent<LevelTargetLimbPart>());
            break;
        case CollidableObjectType::Pet:
            // Passing the prop's own strength as the impulse always suffices, because
            // DestroyObject turns away only smaller blows. Metal and other materials ignore the
            // pet.
            if (IsBrittle(sourceLevelObject->PhysicalData().type))
                DestroyObject(sourceLevelObject, sourceLevelObject->Strength());
            break;
        default: break;
    }
}

void PhysicalObjectImpulsDestroyComponent::HandleProp(PhysicalLevelObject* other) {
    if (!other) return;
    const PhysicalLevelObjectType material = other->PhysicalData().type;
    if (!IsBrittle(material) && material != PhysicalLevelObjectType::Metal) return;

    // Computed once, before either prop can be destroyed, so both are judged by the same blow.
    const float impuls = PhysicsCalculation::GetImpulsMagnitude(sourceLevelObject->GetPreviousFrameRigidbody2D(),
                                                                other->GetPreviousFrameRigidbody2D());
    // Each prop is measured against its own strength: an impulse of 300 breaks one of strength 200
    // and leaves one of 400 whole.
    DestroyObject(other, impuls);
    DestroyObject(sourceLevelObject, impuls);
}

void PhysicalObjectImpulsDestroyComponent::HandleEnemy(LevelTarget* enemy, const LevelTargetLimbPart* part) {
    if (!enemy) return;

    // An active ragdoll is struck bone by bone. Before that the figure counts as one body, its
    // stand, with the stand's own mass.
    if (enemy->Ragdoll2D() && enemy->Ragdoll2D()->IsActive()) {
        // Contact with something other than a limb part is ignored while the ragdoll is active; it
        // does not fall back to the stand.
        if (part) HandleRagdollPart(enemy, *part);
    } else if (const Rigidbody2D* stand = enemy->StandRigidbody()) {
        ReceiveEnemyBlow(enemy->StandPreviousFrameRigidbody2D(), stand->Mass());
    }
}

void PhysicalObjectImpulsDestroyComponent::HandleRagdollPart(LevelTarget* enemy, const LevelTargetLimbPart& part) {
    Rigidbody2D* body = enemy->Ragdoll2D()->GetRigidbody(part.BoneName());
    RagdollPreviousFrameBodies* samplers = enemy->RigidbodyPairs();
    // Without a body for the bone or the set of samplers there is no speed to work from, so the
    // contact does nothing.
    if (!body || !samplers) return;

    // The limb decides the striking mass, while the speed comes from the touched bone's own body.
    // A bone that belongs to no limb is logged and deals no blow.
    if (LevelTargetLimb* limb = enemy->FindLimbOfPart(part.BoneName())) {
        ReceiveEnemyBlow(samplers->GetPreviousRigidbody(body), StrikingMass(limb, enemy));
    } else {
        CustomDebug::LogFormat("Part didn't found parent. Name = {0}. Enemy = {1}", part.BoneName(), enemy->Name());
    }
}

void PhysicalObjectImpulsDestroyComponent::ReceiveEnemyBlow(const PreviousFrameRigidbody2D* enemyBody,
                                                            float enemyMass) {
    // The sampler may be missing for a stand as well as for a bone; either way the blow is
    // dropped.
    if (!enemyBody) return;
    DestroyObject(sourceLevelObject, PhysicsCalculation::GetImpulsFromEnemy(
                                         sourceLevelObject->GetPreviousFrameRigidbody2D(), enemyBody, enemyMass));
}

}  // namespace Inkvale
