#include "levels/controllers/LevelObjectsFieldController.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/screen/ScreenChangesMonitor.h"
#include "core/utils/CommonUtility.h"
#include "levels/camera/IngameCamera.h"

namespace Inkvale {

void LevelObjectsFieldController::Initialize() {
    RecalculateGameZoneRect();
    BehaviourLifecycle::OnUpdate.Add(this, &LevelObjectsFieldController::OnCheckGameZone);
    ScreenChangesMonitor::OnOrientationChange.Add(this, &LevelObjectsFieldController::RecalculateGameZoneRect);
    ScreenChangesMonitor::OnResolutionChange.Add(this, &LevelObjectsFieldController::RecalculateGameZoneRect);
}

void LevelObjectsFieldController::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(this, &LevelObjectsFieldController::OnCheckGameZone);
    ScreenChangesMonitor::OnOrientationChange.Remove(this, &LevelObjectsFieldController::RecalculateGameZoneRect);
    ScreenChangesMonitor::OnResolutionChange.Remove(this, &LevelObjectsFieldController::RecalculateGameZoneRect);
}

void LevelObjectsFieldController::RecalculateGameZoneRect() {
    gameZoneRect = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(), GameZoneSizeMultiplier);
}

}  // namespace Inkvale
