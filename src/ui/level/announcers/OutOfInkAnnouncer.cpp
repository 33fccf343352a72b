#include "ui/level/announcers/OutOfInkAnnouncer.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPathController.h"
#include "pets/announcers/AnnouncerSettings.h"

namespace Inkvale {

OutOfInkAnnouncer::OutOfInkAnnouncer(Transform* animatable)
    : Announcer(animatable, IngameData::Settings().announcerSettings->commonAnnouncer),
      pathController(GameServices::Instance()->LevelControllerService()->Path()) {
    pathController->OnPathChanged.Add(this, &OutOfInkAnnouncer::PathController_OnPathChanged);
}

void OutOfInkAnnouncer::Deinitialize() {
    if (pathController) pathController->OnPathChanged.RemoveAll(this);
    Announcer::Deinitialize();
}

void OutOfInkAnnouncer::PathController_OnPathChanged(float pathFactor) {
    // A finger that stays down reports the limit every frame, which would hold the banner at its begin scale.
    const bool wasOutOfInk = std::exchange(isOutOfInk, Approximately(pathFactor, 1.0f));
    if (isOutOfInk && !wasOutOfInk) Ready();
}

}  // namespace Inkvale
