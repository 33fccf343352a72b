/*
 * Raises its banner when the bonus level's controller reports the start of deceleration. The
 * subscription lasts from construction to deinitialisation.
 */
#include "ui/level/announcers/BonusLevelStartDrawAnnouncer.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "pets/bonus/BonusLevelController.h"

namespace Inkvale {

BonusLevelStartDrawAnnouncer::BonusLevelStartDrawAnnouncer(Transform* animatable)
    : Announcer(animatable, IngameData::Settings().announcerSettings->bonusLevelStartDrawAnnouncer),
      controller(GameServices::Instance()->LevelControllerService()->BonusLevelController()) {
    controller->OnDecelerationBegin.Add(this, &BonusLevelStartDrawAnnouncer::Ready);
}

// Drops the subscription before the base class stops the animation, so the controller can no
// longer start the banner again.
void BonusLevelStartDrawAnnouncer::Deinitialize() {
    if (controller) controller->OnDecelerationBegin.RemoveAll(this);
    Announcer::Deinitialize();
}

}  // namespace Inkvale
