/*
 * Looks up on enabling whether the figure is an `EnemyBoss`, and runs the derived hooks only if
 * so; any other figure is logged, and disabling then does nothing.
 */
#include "targets/boss/EnemyBossComponent.h"

#include "engine/base/TypeName.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "targets/boss/EnemyBoss.h"

namespace Inkvale {

void EnemyBossComponent::Enable() {
    enemyBoss = levelTarget.As<EnemyBoss>();
    if (enemyBoss) {
        EnableOnBoss();
    } else {
        CustomDebug::LogFormat(
            "No impleted logic for simple level target. Can't detect stages and appear callback in {0}",
            TypeName(typeid(*this)));
    }
}

void EnemyBossComponent::Disable() {
    if (enemyBoss) DisableOnBoss();
}

}  // namespace Inkvale
