/*
 * Looks after the figure's body and colliders while it stands. Initialize sees that there is a
 * body and sets its mass and gravity, Enable picks its type and turns the colliders on, and the
 * ragdoll event takes both away. The figure holds the body, so other components reach it through
 * StandRigidbody.
 */
#include "targets/components/StandLevelTargetComponent.h"

#include "core/settings/IngameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "targets/LevelTarget.h"
#include "targets/LevelTargetType.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

namespace Inkvale {

void StandLevelTargetComponent::Initialize(LevelTarget* target) {
    LevelTargetComponent::Initialize(target);
    // A figure that lost its body to the ragdoll gets a new one here; otherwise the old one is
    // kept.
    if (!target->StandRigidbody()) target->SetStandRigidbody(target->sceneObject->AddComponent<Rigidbody2D>());

    const CommonLevelTargetSettings& settings = *IngameData::Settings().levelTarget;
    target->StandRigidbody()->SetMass(settings.enemyMass);
    target->StandRigidbody()->SetGravityScale(target->IsBoss() ? settings.bossGravityScale
                                                               : settings.enemyGravityScale);
}

void StandLevelTargetComponent::Enable() {
    RagdollLevelTargetComponent::OnRagdollApplied.Add(this, &StandLevelTargetComponent::Ragdoll_OnRagdollApplied);

    Rigidbody2D* body = levelTarget->StandRigidbody();
    // A static body isn't moved by forces or gravity, so bosses and shooters hold their place.
    if (levelTarget->IsBoss() || levelTarget->Type() == LevelTargetType::Shooter) {
        body->SetBodyType(RigidbodyType2D::Static);
    } else {
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetConstraints(RigidbodyConstraints2D::None);
        // A reused body may still have the speed and tilt of its last run.
        body->SetVelocity({});
        body->SetRotation(0);
        body->SetAngularVelocity(0);
    }
    SetCollidersEnabled(true);
}

void StandLevelTargetComponent::Disable() {
    RagdollLevelTargetComponent::OnRagdollApplied.RemoveAll(this);
    SetCollidersEnabled(false);
}

void StandLevelTargetComponent::SetCollidersEnabled(bool isEnabled) {
    for (Collider2D* collider : standColliders) collider->SetEnabled(isEnabled);
}

void StandLevelTargetComponent::Ragdoll_OnRagdollApplied(LevelTarget* target) {
    if (target != levelTarget) return;

    SetCollidersEnabled(false);
    Destroy(levelTarget->StandRigidbody());
    // Cleared before the event is raised, so that its listeners find no standing body.
    levelTarget->SetStandRigidbody(nullptr);
    OnStandRigidbodyRemoved.Raise(levelTarget);
}

}  // namespace Inkvale
