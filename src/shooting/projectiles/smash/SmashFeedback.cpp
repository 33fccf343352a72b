/*
 * Looks up the effect and sound keys once, in the constructor, so that Play only has to start
 * them.
 */
#include "shooting/projectiles/smash/SmashFeedback.h"

#include "core/settings/IngameData.h"
#include "core/vibration/VibrationManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/projectiles/ProjectileEffects.h"
#include "shooting/skins/ProjectileSkinsSettings.h"

namespace Inkvale {

// Owners hold a default object with empty keys and assign one built here in their Initialize.
SmashFeedback::SmashFeedback(WeaponSkinType skin)
    : fxKeyOnSmash(IngameData::Settings().projectileSkinsSettings->GetEffectOnSmashKey(skin)),
      sfxKeyOnSmash(IngameData::Settings().projectileSkinsSettings->GetProjectilesBetweenCollisionSfx(skin)) {}

void SmashFeedback::Play(const Projectile& projectile) const {
    ProjectileEffects::PlayOn(fxKeyOnSmash, projectile);
    SoundManager::Instance()->PlaySound(sfxKeyOnSmash);
    // The vibration is the same for all skins.
    VibrationManager::Play(IngameVibrationType::AcidProjectileBroke);
}

}  // namespace Inkvale
