/*
 * Sets up the banner for a beaten boss: it listens only in boss levels and becomes ready when all
 * targets are hit, with its own animation and effect.
 */
#include "ui/level/announcers/BossDefeatedAnnouncer.h"

#include "core/keys/EffectKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

BossDefeatedAnnouncer::BossDefeatedAnnouncer(Transform* animatable)
    : LevelStateAnnouncer(GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel,
                          LevelState::AllTargetsHitted, animatable,
                          IngameData::Settings().announcerSettings->bossDefeatAnnouncer,
                          EffectKeys::FxGUIBossWinPanelEffect) {}

}  // namespace Inkvale
