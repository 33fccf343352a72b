/*
 * Drives the bar from the path controller: it starts full, is shown if the controller is enabled,
 * and follows the path until Deinitialize.
 */
#include "ui/level/ingame/PathProgressBar.h"

#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPathController.h"

namespace Inkvale {

void PathProgressBar::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("rootBar", rootBar);
    visit("fillImage", fillImage);
}

void PathProgressBar::Initialize() {
    pathController = GameServices::Instance()->LevelControllerService()->Path();
    const bool isLimited = pathController->IsControllerEnabled();
    // Without a limit nothing is subscribed, and the later RemoveAll has nothing to remove.
    if (isLimited) pathController->OnPathChanged.Add(this, &PathProgressBar::PathController_OnPathChanged);
    rootBar->SetActive(isLimited);
    ChangeFillProgess(1.0f);
}

void PathProgressBar::Deinitialize() {
    // Null if Initialize has not run.
    if (pathController) pathController->OnPathChanged.RemoveAll(this);
}

void PathProgressBar::ChangeFillProgess(float progress) {
    fillImage->fillAmount = progress;
}

}  // namespace Inkvale
