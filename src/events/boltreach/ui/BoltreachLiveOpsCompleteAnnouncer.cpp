/*
 * Hands the completed flag to the base announcer as its condition, timed to the beginning of the
 * show; the game settings must be loaded first, since the common announcer comes from them.
 */
#include "events/boltreach/ui/BoltreachLiveOpsCompleteAnnouncer.h"

#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

BoltreachLiveOpsCompleteAnnouncer::BoltreachLiveOpsCompleteAnnouncer(AnimatorView* screen, Transform* animatable,
                                                                     bool isCurrentLiveOpsCompleted)
    : ScreenAnnouncer(isCurrentLiveOpsCompleted, screen, Moment::ShowBegin, animatable,
                      IngameData::Settings().announcerSettings->commonAnnouncer) {}

}  // namespace Inkvale
