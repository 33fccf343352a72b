/*
 * Turns the contacts reported by a CollisionNotifier into enter and exit events that name the
 * teleportable object involved. Triggers and solid collisions take the same path, through a filter
 * that rejects untagged colliders and severed limbs. Initialize subscribes and sets the type,
 * which must happen before Show because the type decides the effect's colour. Deinitialize undoes
 * both.
 */
#include "objects/portals/PortalObject.h"

#include "core/keys/EffectKeys.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/ObjectEffects.h"
#include "objects/portals/ITeleportable.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

void PortalObject::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("collisionNotifier", collisionNotifier);
    visit("portalFxWidth", portalFxWidth);
}

void PortalObject::Initialize(Type type) {
    currentType = type;
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &PortalObject::ProcessEnter);
    collisionNotifier->OnCustomTriggerExit2D.Add(this, &PortalObject::ProcessExit);
    // A collision carries its collider inside, so a lambda unwraps it for the shared handler. It
    // is registered under this, which lets RemoveAll(this) find it later.
    collisionNotifier->OnCustomCollisionEnter2D.Add(
        this, [this](SceneObject* owner, const Collision2D& collision) { ProcessEnter(owner, collision.collider); });
    collisionNotifier->OnCustomCollisionExit2D.Add(
        this, [this](SceneObject* owner, const Collision2D& collision) { ProcessExit(owner, collision.collider); });
}

void PortalObject::Deinitialize() {
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    collisionNotifier->OnCustomTriggerExit2D.RemoveAll(this);
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    collisionNotifier->OnCustomCollisionExit2D.RemoveAll(this);
    // With type None the portal can no longer be chosen as an exit by PortalController.
    currentType = Type::None;
}

void PortalObject::Show() {
    idleEffectHandler = ObjectEffects::PlayOn(
        currentType == Type::First ? EffectKeys::FxWeaponPortalGreen : EffectKeys::FxWeaponPortalOrange, transform);
    if (idleEffectHandler) idleEffectHandler->transform->SetLocalScale(1.0f);
}

void PortalObject::Hide(const Callback<>& onHided) {
    idleEffectHandler.ReturnToPool();
    // Runs before Hide returns and comes last, because the controller's callback removes this very
    // portal.
    onHided();
}

void PortalObject::PlayTeleportedEffect() const {
    ObjectEffects::PlayOnceAt(currentType == Type::First ? EffectKeys::FxWeaponPortalGreenInception
                                                         : EffectKeys::FxWeaponPortalOrangeInception,
                              transform);
}

float PortalObject::Width() const {
    // The field is the width at scale 1: 2 at a scale of 0.75 gives 1.5. PortalController relies
    // on this when it shrinks a portal to fit.
    return portalFxWidth * transform->LocalScale().x;
}

Vector3 PortalObject::LeftPoint() const {
    return transform->Position() + Vector3(Width() / 2, 0, 0);
}

Vector3 PortalObject::RightPoint() const {
    return transform->Position() - Vector3(Width() / 2, 0, 0);
}

// Gives null for a collider that must not teleport, and both handlers then raise no event.
ITeleportable* PortalObject::TryGetTeleportableObject(Collider2D* collider) {
    const CollidableObject* tag = collider->GetComponent<CollidableObject>();
    if (!tag) return nullptr;

    const LevelTarget* target = tag->Owner<LevelTarget>();
    const LevelTargetLimbPart* part = tag->GetComponent<LevelTargetLimbPart>();
    if (target && part) {
        const LevelTargetLimb* limb = target->FindLimbOfPart(part->BoneName());
        // A severed part still names the target as its owner, so without this test a loose limb
        // touching the portal would send the whole target through.
        if (limb && target->IsChoppedOffLimb(limb->RootBoneName())) return nullptr;
    }
    return tag->Owner<ITeleportable>();
}

void PortalObject::ProcessEnter(SceneObject*, Collider2D* other) {
    if (ITeleportable* object = TryGetTeleportableObject(other)) OnPortalEnter.Raise(this, object);
}

void PortalObject::ProcessExit(SceneObject*, Collider2D* other) {
    // Uses the same filter as entering, so the exit names the same owner and the controller can
    // find its waiting entry.
    if (ITeleportable* object = TryGetTeleportableObject(other)) OnPortalExit.Raise(this, object);
}

}  // namespace Inkvale
