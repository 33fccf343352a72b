/*
 * Binds the four clip-name assets, one for each kind of figure, to text keys; the two for bosses
 * have the wider boss type.
 */
#include "targets/animation/LevelTargetAnimationNamesSettings.h"

#include "engine/base/Fields.h"
#include "targets/animation/BossEnemyAnimationNames.h"

namespace Inkvale {

void LevelTargetAnimationNamesSettings::Fields(FieldVisitor& visit) {
    visit("bossAnimationNames", bossAnimationNames);
    visit("boltreachBossAnimationNames", boltreachBossAnimationNames);
    visit("enemyAnimationNames", enemyAnimationNames);
    visit("hostageAnimationNames", hostageAnimationNames);
}

}  // namespace Inkvale
