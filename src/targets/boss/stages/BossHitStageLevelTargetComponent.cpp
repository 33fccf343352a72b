/*
 * Changes the stage within the hit itself, waiting for nothing else. The base handler runs first
 * and stops the listening, and the last stage's defeat adds a death sound.
 */
#include "targets/boss/stages/BossHitStageLevelTargetComponent.h"

#include "core/keys/AudioKeys.h"
#include "presentation/sound/SoundManager.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

void BossHitStageLevelTargetComponent::LevelTarget_OnHitted() {
    StageLevelTargetComponent::LevelTarget_OnHitted();
    ChangeStage();
}

void BossHitStageLevelTargetComponent::Defeat(EnemyBossBase* boss) {
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::BOSSDEATH);
    StageLevelTargetComponent::Defeat(boss);
}

}  // namespace Inkvale
