/*
 * Sets up the hostage banner for a friendly death; in levels without the hostage flag it never
 * subscribes, so the same state passes unnoticed.
 */
#include "ui/level/announcers/HostageKillAnnouncer.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

HostageKillAnnouncer::HostageKillAnnouncer(Transform* animatable)
    : LevelStateAnnouncer(GameServices::Instance()->LevelEnvironment()->Context()->isHostagesLevel,
                          LevelState::FriendlyDeath, animatable,
                          IngameData::Settings().announcerSettings->commonAnnouncer) {}

}  // namespace Inkvale
