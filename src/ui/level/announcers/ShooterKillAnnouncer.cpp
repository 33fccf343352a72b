/*
 * Sets up the banner for a friendly death in a boss level; the hostage banner waits for the same
 * state under a different level flag.
 */
#include "ui/level/announcers/ShooterKillAnnouncer.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

ShooterKillAnnouncer::ShooterKillAnnouncer(Transform* animatable)
    : LevelStateAnnouncer(GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel,
                          LevelState::FriendlyDeath, animatable,
                          IngameData::Settings().announcerSettings->commonAnnouncer) {}

}  // namespace Inkvale
