/*
 * Starts the boss's lasting effects when enabled, and stops the same ones when disabled.
 */
#include "targets/boss/effects/BossIdleFxComponent.h"

namespace Inkvale {

void BossIdleFxComponent::EnableOnBoss() {
    for (IdleEffect& effect : idleEffects) effect.CreateAndPlayEffect();
}

void BossIdleFxComponent::DisableOnBoss() {
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
}

}  // namespace Inkvale
