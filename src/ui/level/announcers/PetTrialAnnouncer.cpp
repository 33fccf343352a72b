/*
 * Raises the banner when a pet is invoked for the level, provided the given trial is the next one
 * allowed.
 */
#include "ui/level/announcers/PetTrialAnnouncer.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/tutorial/PetsTutorialController.h"

namespace Inkvale {

// The trial is compared once, here: if another trial is next at construction, this banner stays
// silent for its whole life, even if its own trial comes due later.
PetTrialAnnouncer::PetTrialAnnouncer(TutorialType trial, Transform* animatable)
    : Announcer(animatable, IngameData::Settings().announcerSettings->commonAnnouncer),
      invokeController(GameServices::Instance()->PetsService()->InvokeController()) {
    if (GameServices::Instance()->PetsService()->TutorialController()->NextAllowedTutorialType() == trial)
        invokeController->OnInvokePetForLevel.Add(this, &PetTrialAnnouncer::Ready);
}

void PetTrialAnnouncer::Deinitialize() {
    if (invokeController) invokeController->OnInvokePetForLevel.RemoveAll(this);
    Announcer::Deinitialize();
}

}  // namespace Inkvale
