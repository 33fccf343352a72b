/*
 * Plays an effect and a one-shot sound whenever the shooter reports a shot. Initialize looks up
 * both keys by the weapon skin, StartGame hooks the callback, and the virtual PlayFx does the
 * work, so a subclass can replace it. The held effect returns to the pool when the ammo runs out
 * or the component ends.
 */
#include "shooting/animation/ShotVfx.h"

#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/Level.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ProjectileSkinsSettings.h"

namespace Inkvale {

void ShotVfx::Initialize(Shooter* owner) {
    ShooterComponent::Initialize(owner);
    // Kept because FxPosition needs it at each shot. A skin chosen later is not seen until
    // Initialize runs again.
    weaponSkinType = CurrentWeaponSkin();
    const ProjectileSkinsSettings& settings = *IngameData::Settings().projectileSkinsSettings;
    shotEffectName = settings.GetShotEffectKey(weaponSkinType);
    shotSoundEffectName = settings.GetShotSoundEffectKey(weaponSkinType);
}

void ShotVfx::StartGame() {
    Level::OnLevelStateChanged.Add(this, &ShotVfx::Level_OnLevelStateChanged);
    shooter->AddOnShootCallback(this, &ShotVfx::Weapon_OnShot);
}

void ShotVfx::Deinitialize() {
    effectHandler.ReturnToPool();
    Level::OnLevelStateChanged.RemoveAll(this);
    shooter->RemoveOnShootCallback(this, &ShotVfx::Weapon_OnShot);
}

EffectHandler* ShotVfx::PlayFx() {
    // An empty key skips only the effect; the sound is still requested.
    if (!shotEffectName.empty()) {
        effectHandler = EffectManager::Instance()->CreateSystem(shotEffectName, false, FxPosition(), FxRotation(),
                                                                shooter->ProjectileEffectSpawnTransform());
        if (effectHandler) effectHandler->Play();
    }
    SoundManager::Instance()->PlayOneShot(shotSoundEffectName);
    return effectHandler;
}

Vector3 ShotVfx::FxPosition() const {
    return IngameData::Settings().projectileSkinsSettings->GetShotVfxPosition(shooter->GetSkeletonAnimation(),
                                                                              weaponSkinType);
}

Quaternion ShotVfx::FxRotation() const {
    // The angle comes from the spawn point's right vector: if that points straight up, (0, 1), the
    // effect is given a quarter turn.
    return RotationAboutZ(Heading(shooter->ProjectileEffectSpawnTransform()->Right()));
}

void ShotVfx::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::OutOfAmmo) effectHandler.ReturnToPool();
}

}  // namespace Inkvale
