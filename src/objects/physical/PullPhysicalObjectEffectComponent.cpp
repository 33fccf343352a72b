/*
 * Answers the pull and release events of ProjectilePullThrowComponent, which reach every listening
 * component, by acting only on the prop this one belongs to. A pull plays a one-time effect and
 * then a lasting one, held in pulledEffectHandler until a release, another pull or Disable returns
 * it to the pool.
 */
#include "objects/physical/PullPhysicalObjectEffectComponent.h"

#include "engine/base/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/model/LevelObject.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"

namespace Inkvale {

void PullPhysicalObjectEffectComponent::Fields(FieldVisitor& visit) {
    visit("startEffectKey", startEffectKey);
    visit("effectKey", effectKey);
    visit("effectsScale", effectsScale);
}

void PullPhysicalObjectEffectComponent::Enable() {
    // Whatever the template names, a held prop shows nothing: the keys are emptied here.
    startEffectKey.clear();
    effectKey.clear();
    effectsScale = Vector3(1);
    ProjectilePullThrowComponent::OnObjectPull.Add(this, &PullPhysicalObjectEffectComponent::Gun_OnObjectPull);
    ProjectilePullThrowComponent::OnObjectReleased.Add(this, &PullPhysicalObjectEffectComponent::Gun_OnObjectReleased);
}

void PullPhysicalObjectEffectComponent::Disable() {
    // The events are static and outlive this component, so handlers left in them would still be
    // called after it is disabled.
    ProjectilePullThrowComponent::OnObjectPull.RemoveAll(this);
    ProjectilePullThrowComponent::OnObjectReleased.RemoveAll(this);
    pulledEffectHandler.ReturnToPool();
}

void PullPhysicalObjectEffectComponent::Gun_OnObjectPull(LevelObject* object, Rigidbody2D*) {
    if (object == nullptr || object != sourceLevelObject) return;

    Transform* prop = object->transform;
    // The effect may come back null, so the scale is set only on one that was made.
    if (EffectHandler* flash = ObjectEffects::PlayOnce(startEffectKey, prop->Position(), prop->Rotation(), prop)) {
        flash->transform->SetLocalScale(effectsScale);
    }
    // A pull can come while an earlier effect is still held; that one goes back before its handle
    // is overwritten.
    pulledEffectHandler.ReturnToPool();
    pulledEffectHandler = ObjectEffects::PlayOn(effectKey, prop);
    if (pulledEffectHandler) pulledEffectHandler->transform->SetLocalScale(effectsScale);
}

void PullPhysicalObjectEffectComponent::Gun_OnObjectReleased(LevelObject* object) {
    if (object == sourceLevelObject) pulledEffectHandler.ReturnToPool();
}

}  // namespace Inkvale
