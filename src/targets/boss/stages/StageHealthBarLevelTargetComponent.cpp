/*
 * Starts the health bar only if the target is an EnemyBossBase. Disable shuts the bar down either
 * way, which it allows by checking for its boss.
 */
#include "targets/boss/stages/StageHealthBarLevelTargetComponent.h"

#include "targets/boss/EnemyBossBase.h"
#include "targets/boss/stages/BossHealthBar.h"

namespace Inkvale {

StageHealthBarLevelTargetComponent::StageHealthBarLevelTargetComponent(BossHealthBar* healthBar)
    : healthBar(healthBar) {}

void StageHealthBarLevelTargetComponent::Enable() {
    if (EnemyBossBase* boss = levelTarget.As<EnemyBossBase>()) healthBar->Initialize(boss);
}

void StageHealthBarLevelTargetComponent::Disable() {
    healthBar->Deinitialize();
}

}  // namespace Inkvale
