/*
 * Adds a delayed greeting for any boss and, for an `EnemyBoss`, a laugh at each arrival and a
 * series of sounds at its defeat. Delayed sounds go through the scheduler under this object, so
 * disabling cancels those still waiting.
 */
#include "targets/boss/effects/BossSounds.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/controllers/LevelStageController.h"
#include "presentation/sound/SoundManager.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/BossLevelTargetSettings.h"
#include "targets/boss/EnemyBoss.h"

namespace Inkvale {

void BossSounds::Enable() {
    EnemySounds::Enable();
    if (EnemyBoss* boss = levelTarget.As<EnemyBoss>()) {
        boss->OnAppeared.Add(this, &BossSounds::Boss_OnAppeared);
        boss->OnDefeated.Add(this, &BossSounds::Boss_OnDefeated);
    }
    PlayAfter(AudioKeys::Ingame::BOSSLEVELSTART, IngameData::Settings().bossLevelSettings->soundGreetingDelay);
}

void BossSounds::Disable() {
    if (EnemyBoss* boss = levelTarget.As<EnemyBoss>()) {
        boss->OnAppeared.RemoveAll(this);
        boss->OnDefeated.RemoveAll(this);
    }
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    EnemySounds::Disable();
}

void BossSounds::PlayAfter(std::string_view key, float delay) {
    // The key is copied into a string because the call runs later, when the text behind the view
    // may be gone.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [key = std::string(key)] { SoundManager::Instance()->PlayOneShot(key); }, delay);
}

void BossSounds::Boss_OnAppeared() {
    SoundManager::Instance()->PlayOneShot(
        SoundGroupKeys::GetBossLaughterKey(LevelStageController::CurrentStageIndex()));
}

void BossSounds::Boss_OnDefeated() {
    const BossLevelTargetSettings& settings = *IngameData::Settings().bossLevelTargetSettings;
    PlayAfter(AudioKeys::Ingame::BOSSDEATH, settings.defeatSoundDelay);
    // Each delay counts from the defeat, not from the sound before: 0.2 and 0.5 put the second
    // explosion 0.3 seconds after the first.
    for (const float delay : settings.defeatExplodeSoundsDelay) PlayAfter(AudioKeys::Ingame::EXPLODE_1, delay);
}

}  // namespace Inkvale
