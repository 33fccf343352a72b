/*
 * Shows the shadow each time the component is enabled and hides it when the figure among its
 * parents raises OnShouldApplyRagdoll.
 */
#include "shooting/shooter/ContactShadow.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ContactShadow::OnEnable() {
    GetComponent<SpriteRenderer>()->SetEnabled(true);
    target = GetComponentInParent<LevelTarget>();
    // Without a figure among the parents the shadow stays visible.
    if (target) target->OnShouldApplyRagdoll.Add(this, &ContactShadow::Target_OnShouldApplyRagdoll);
}

void ContactShadow::OnDisable() {
    if (target) target->OnShouldApplyRagdoll.Remove(this, &ContactShadow::Target_OnShouldApplyRagdoll);
}

void ContactShadow::Target_OnShouldApplyRagdoll(LevelTarget*) {
    GetComponent<SpriteRenderer>()->SetEnabled(false);
}

}  // namespace Inkvale
