/*
 * Adds a vibration and a freshly picked sound to each shot's effect, and holds the effects so that
 * a change of look side can move those still alive to the current effect position and rotation.
 */
#include "shooting/animation/MiniGunShotVfx.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/skeleton/CustomBoneFollower.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/HeldEffect.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void MiniGunShotVfx::StartGame() {
    ShotVfx::StartGame();
    shooter->OnLookSideChanged.Add(this, &MiniGunShotVfx::Shooter_OnLookSideChanged);
}

void MiniGunShotVfx::Deinitialize() {
    shooter->OnLookSideChanged.RemoveAll(this);
    handlers.clear();
    ShotVfx::Deinitialize();
}

EffectHandler* MiniGunShotVfx::PlayFx() {
    // Handles that have gone empty are dropped here, so the list does not grow with every shot.
    std::erase_if(handlers, [](const HeldEffect& handler) { return !handler; });
    EffectHandler* effect = handlers.emplace_back(ShotVfx::PlayFx());
    VibrationManager::Play(IngameVibrationType::MinigunShot);
    ChangeSfx(SoundGroupKeys::RandomMinigunShotKey());
    return effect;
}

void MiniGunShotVfx::Shooter_OnLookSideChanged() {
    // The follower must be updated before the loop, so that the effects are not placed by last
    // frame's bone.
    shooter->ProjectileEffectBoneFollower()->LateUpdate();
    for (EffectHandler* effect : handlers) {
        if (effect == nullptr) continue;
        effect->transform->SetPosition(FxPosition());
        effect->transform->SetRotation(FxRotation());
    }
}

}  // namespace Inkvale
