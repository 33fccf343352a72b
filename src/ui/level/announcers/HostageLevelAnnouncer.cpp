/*
 * Sets up the hostage warning, which starts as the screen begins to show, not after, and uses the
 * common animation without an effect.
 */
#include "ui/level/announcers/HostageLevelAnnouncer.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

HostageLevelAnnouncer::HostageLevelAnnouncer(AnimatorView* screen, Transform* animatable)
    : ScreenAnnouncer(GameServices::Instance()->LevelEnvironment()->Context()->isHostagesLevel, screen,
                      Moment::ShowBegin, animatable, IngameData::Settings().announcerSettings->commonAnnouncer) {}

}  // namespace Inkvale
