/*
 * Plays one shot sound for each raise of the launch event, so a volley of five rockets sounds
 * once. Disable takes the listener off that static event.
 */
#include "targets/boss/rockets/LevelTargetRocketLaunchSfxComponent.h"

#include "core/keys/AudioKeys.h"
#include "presentation/sound/SoundManager.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"

namespace Inkvale {

void LevelTargetRocketLaunchSfxComponent::Enable() {
    LevelTargetRocketLaunchComponent::OnRocketsLaunched.Add(
        this, [] { SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::BOSS_SHOT); });
}

void LevelTargetRocketLaunchSfxComponent::Disable() {
    LevelTargetRocketLaunchComponent::OnRocketsLaunched.RemoveAll(this);
}

}  // namespace Inkvale
