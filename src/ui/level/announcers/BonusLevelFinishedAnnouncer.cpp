/*
 * Waits for the end of a bonus level and raises the banner if the check on collected pets allows
 * it. The subclass for a won pet inverts that check, so of the two only one answers the same
 * event.
 */
#include "ui/level/announcers/BonusLevelFinishedAnnouncer.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelPetCollectController.h"

namespace Inkvale {

BonusLevelFinishedAnnouncer::BonusLevelFinishedAnnouncer(Transform* animatable)
    : Announcer(animatable, IngameData::Settings().announcerSettings->bonusLevelFinishedAnnouncer),
      controller(GameServices::Instance()->LevelControllerService()->BonusLevelController()) {
    // The check runs when the event comes, not during construction, so a subclass's override is
    // the one called.
    controller->OnBonusLevelFinished.Add(this, [this] {
        if (CanShowAnnouncer()) Ready();
    });
}

void BonusLevelFinishedAnnouncer::Deinitialize() {
    if (controller) controller->OnBonusLevelFinished.RemoveAll(this);
    Announcer::Deinitialize();
}

bool BonusLevelFinishedAnnouncer::CanShowAnnouncer() const {
    return !GameServices::Instance()->LevelControllerService()->LevelPetCollector()->IsAnyPetCollected();
}

}  // namespace Inkvale
