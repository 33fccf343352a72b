/*
 * Plays a burst when the figure is caught and keeps an aura on it while it is held. The pull and
 * release events are static and carry the object concerned, so both handlers pass over other
 * objects. The aura stays in pulledEffectHandler until a release, another pull or Disable returns
 * it to the pool.
 */
#include "targets/components/PullLevelTargetEffectComponent.h"

#include "core/keys/EffectKeys.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/model/LevelObject.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"

namespace Inkvale {

void PullLevelTargetEffectComponent::Enable() {
    ProjectilePullThrowComponent::OnObjectPull.Add(this, &PullLevelTargetEffectComponent::PullThrow_OnObjectPull);
    ProjectilePullThrowComponent::OnObjectReleased.Add(this,
                                                       &PullLevelTargetEffectComponent::PullThrow_OnObjectReleased);
}

void PullLevelTargetEffectComponent::Disable() {
    ProjectilePullThrowComponent::OnObjectPull.RemoveAll(this);
    ProjectilePullThrowComponent::OnObjectReleased.RemoveAll(this);
    pulledEffectHandler.ReturnToPool();
}

void PullLevelTargetEffectComponent::PullThrow_OnObjectPull(LevelObject* pulled, Rigidbody2D* body) {
    if (pulled != levelTarget) return;

    // The burst uses the ragdoll's estimated position for the figure as a whole, while the aura
    // below is placed at the one body that was pulled.
    TargetUtility::PlayEffect(EffectKeys::FxWeaponGraviGunCollisionEnemy,
                              levelTarget->Ragdoll2D()->EstimatedSkeletonPosition(), levelTarget->transform->Rotation(),
                              levelTarget->GetSkeletonAnimation()->transform);

    // Goes back before the handler is overwritten, so two pulls without a release between them
    // leave one aura, not two.
    pulledEffectHandler.ReturnToPool();
    pulledEffectHandler = EffectManager::Instance()->CreateSystem(EffectKeys::FxWeaponGraviGunAuraEnemy, true,
                                                                  Vector3(body->Position(), 0),
                                                                  body->transform->Rotation(), body->transform);
    // Without an effect the figure is simply held with no aura.
    if (!pulledEffectHandler) return;
    pulledEffectHandler->transform->SetLocalScale(1);
    pulledEffectHandler->Play();
}

void PullLevelTargetEffectComponent::PullThrow_OnObjectReleased(LevelObject* released) {
    if (released == levelTarget) pulledEffectHandler.ReturnToPool();
}

}  // namespace Inkvale
