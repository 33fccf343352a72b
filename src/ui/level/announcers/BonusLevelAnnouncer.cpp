/*
 * Supplies the condition, moment, animation and effect of the banner that opens a bonus level; the
 * base class does the listening.
 */
#include "ui/level/announcers/BonusLevelAnnouncer.h"

#include "core/keys/EffectKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

// Both flags must hold, so later sublevels of the same bonus level stay without this banner.
BonusLevelAnnouncer::BonusLevelAnnouncer(AnimatorView* screen, Transform* animatable)
    : ScreenAnnouncer(GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel &&
                          GameServices::Instance()->LevelEnvironment()->Context()->isFirstSublevel,
                      screen, Moment::ShowEnd, animatable,
                      IngameData::Settings().announcerSettings->bonusLevelAnnouncer,
                      EffectKeys::FxGUIBonusPanelAppear) {}

}  // namespace Inkvale
