/*
 * Binds the delays, speeds and curve of a boss level's stage changes to text keys, so that a
 * FieldVisitor can reach them.
 */
#include "targets/boss/BossLevelSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BossLevelSettings::Fields(FieldVisitor& visit) {
    visit("delayBetweenStages", delayBetweenStages);
    visit("additionalShooterAllowShootDelay", additionalShooterAllowShootDelay);
    visit("objectFreeFallGravityScale", objectFreeFallGravityScale);
    visit("objectFreeFallDelay", objectFreeFallDelay);
    visit("gameZoneMultiplierForObjectsPrepare", gameZoneMultiplierForObjectsPrepare);
    visit("objectsComeVelocity", objectsComeVelocity);
    visit("objectsComeDelay", objectsComeDelay);
    visit("objectsComeCurve", objectsComeCurve);
    visit("objectVelocityForWinEffects", objectVelocityForWinEffects);
    // EnemyBoltreachBoss leaves this delay unused at stage 0, where there is no earlier place to
    // fade from.
    visit("fadeOutBossEffectdelay", fadeOutBossEffectdelay);
    visit("bossAppearEffectDelay", bossAppearEffectDelay);
    visit("soundGreetingDelay", soundGreetingDelay);
}

}  // namespace Inkvale
