/*
 * Puts a scale animation between the projectile's hit and the base class's destruction of the
 * prop.
 */
#include "objects/damage/WeaponAnimatedDestroy.h"

#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelSettings.h"

namespace Inkvale {

void WeaponAnimatedDestroy::Enable() {
    WeaponDestroy::Enable();
    // Undoes the switch-off in PerformObjectDestroy, so a prop that is enabled again can be hit.
    sourceLevelObject->MainCollider2D()->SetEnabled(true);
}

void WeaponAnimatedDestroy::Disable() {
    WeaponDestroy::Disable();
    // Stops a running animation before the scale is reset, so it cannot change the scale
    // afterwards.
    Tweens::Kill(this);
    SetScale(1);
}

void WeaponAnimatedDestroy::PerformObjectDestroy() {
    // Switched off at once, so the shrinking prop takes no further hits that would start the
    // animation again.
    sourceLevelObject->MainCollider2D()->SetEnabled(false);
    IngameData::Settings().bonusLevelSettings->scaleAnimation.Play(
        {this, &WeaponAnimatedDestroy::SetScale}, this, {this, [this] { WeaponDestroy::PerformObjectDestroy(); }});
}

void WeaponAnimatedDestroy::SetScale(float scale) {
    sourceLevelObject->transform->SetLocalScale(scale);
}

}  // namespace Inkvale
