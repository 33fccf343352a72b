/*
 * Sets up the banner that opens a boss level: it waits until the screen has finished showing, then
 * plays with its own animation and effect.
 */
#include "ui/level/announcers/BossLevelAnnouncer.h"

#include "core/keys/EffectKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

BossLevelAnnouncer::BossLevelAnnouncer(AnimatorView* screen, Transform* animatable)
    : ScreenAnnouncer(GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel, screen, Moment::ShowEnd,
                      animatable, IngameData::Settings().announcerSettings->bossLevelAnnouncer,
                      EffectKeys::FxGUIBossPanelAppear) {}

}  // namespace Inkvale
