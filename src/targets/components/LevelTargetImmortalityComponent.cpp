/*
 * Takes the standing body out of the simulation when the figure becomes immortal, and puts it back
 * when that ends.
 */
#include "targets/components/LevelTargetImmortalityComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void LevelTargetImmortalityComponent::Enable() {
    levelTarget->OnShouldSetImmortal.Add(this, &LevelTargetImmortalityComponent::LevelTarget_OnShouldSetImmortal);
}

void LevelTargetImmortalityComponent::Disable() {
    levelTarget->OnShouldSetImmortal.RemoveAll(this);
}

void LevelTargetImmortalityComponent::LevelTarget_OnShouldSetImmortal(bool isImmortal) {
    // The body is null once the ragdoll has replaced it.
    if (Rigidbody2D* body = levelTarget->StandRigidbody()) body->SetSimulated(!isImmortal);
}

}  // namespace Inkvale
