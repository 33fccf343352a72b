/*
 * Looks up the reload sound for the current weapon skin when the game starts, and plays that
 * stored key whenever a reload begins.
 */
#include "shooting/animation/ReloadVfxComponent.h"

#include "core/settings/IngameData.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/weapons/WeaponReload.h"

namespace Inkvale {

void ReloadVfxComponent::StartGame() {
    // Stored before subscribing, so the handler finds the key filled in.
    reloadSfxKey = IngameData::Settings().projectileSkinsSettings->GetReloadSfxKey(CurrentWeaponSkin());
    WeaponReload::OnWeaponReloadBegin.Add(this, &ReloadVfxComponent::WeaponReload_OnBegin);
}

void ReloadVfxComponent::Deinitialize() {
    WeaponReload::OnWeaponReloadBegin.RemoveAll(this);
}

void ReloadVfxComponent::WeaponReload_OnBegin() {
    SoundManager::Instance()->PlayOneShot(reloadSfxKey);
}

}  // namespace Inkvale
