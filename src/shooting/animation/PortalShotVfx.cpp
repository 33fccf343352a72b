/*
 * Sets the shot's effect name and sound from the portal type, once during initialization and again
 * when PortalController announces a change.
 */
#include "shooting/animation/PortalShotVfx.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "objects/portals/PortalController.h"
#include "objects/portals/PortalObject.h"

namespace Inkvale {

void PortalShotVfx::Initialize(Shooter* owner) {
    ShotVfx::Initialize(owner);
    // The event tells only of changes, so the starting type is applied by a direct call; without
    // it the first shot would lack its colour and sound.
    Portals_OnTypeChanged(PortalController::CreateType());
    PortalController::OnTypeChanged.AddOnce(this, &PortalShotVfx::Portals_OnTypeChanged);
}

void PortalShotVfx::Deinitialize() {
    PortalController::OnTypeChanged.RemoveAll(this);
    ShotVfx::Deinitialize();
}

void PortalShotVfx::Portals_OnTypeChanged(PortalObjectType type) {
    const bool isFirst = type == PortalObjectType::First;
    shotEffectName = isFirst ? EffectKeys::FxWeaponPortalGunShotGreen : EffectKeys::FxWeaponPortalGunShotOrange;
    ChangeSfx(isFirst ? AudioKeys::Ingame::WEAPON_PORTALGUN_01 : AudioKeys::Ingame::WEAPON_PORTALGUN_02);
}

}  // namespace Inkvale
