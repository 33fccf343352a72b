/*
 * Turns touches into the events of a stroke and judges whether it counts. A stroke has to leave
 * the zone around the shooter, and `isTrajectoryLeftRect` remembers that it did. The zone and
 * `previousPoint` are in world space, while the events carry screen positions.
 */
#include "shooting/input/ShooterInput.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"
#include "core/utils/CommonUtility.h"
#include "engine/render/Camera.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"

namespace Inkvale {

ShooterInput::ShooterInput(Vector2 shooterPosition)
    : gameCamera(IngameCamera::Instance()->GetCamera()),
      stageController(GameServices::Instance()->LevelControllerService()->Stage()) {
    const ShooterSettings::Collision& zone = IngameData::Settings().shooter->collision;
    // Only the size of `collisionRect` matters, not its position. A shooter at (2, 1) with offset
    // (-1, -1) and size (2, 3) gets the zone from (1, 0) to (3, 3).
    const Vector2 corner = shooterPosition + zone.collisionRectOffset;
    shooterLeftRect = Rect::FromMinMax(corner, corner + zone.collisionRect.Size());
}

void ShooterInput::Initialize() {
    stageController->OnStartChangeStage.Add(this, &ShooterInput::Stage_OnStartChangeStage);
}

void ShooterInput::Deinitialize() {
    stageController->OnStartChangeStage.RemoveAll(this);
}

void ShooterInput::InvokeOnStartDraw(Vector2 position) {
    isDrawActive = true;
    isTrajectoryLeftRect = false;
    previousPoint = gameCamera->ScreenToWorldPoint(position);
    OnStartDraw.Raise(position);
}

void ShooterInput::InvokeOnDraw(Vector2 position) {
    const Vector2 point = gameCamera->ScreenToWorldPoint(position);
    if (LeavesStartZone(position)) {
        isTrajectoryLeftRect = true;
        // The first move outside raises two events: one at the zone's border, then one at the
        // touch. The path can thus begin at the border however far the finger jumped.
        OnDraw.Raise(gameCamera->WorldToScreenPoint(ExitPoint(point)), true);
    }
    // Updated only now, because `ExitPoint` needs the point before this one.
    previousPoint = point;
    OnDraw.Raise(position, isTrajectoryLeftRect);
}

// True at most once per stroke, as `InvokeOnDraw` then sets the flag and a return into the zone
// does not clear it.
bool ShooterInput::LeavesStartZone(Vector2 position) const {
    return !isTrajectoryLeftRect && !shooterLeftRect.Contains(gameCamera->ScreenToWorldPoint(position));
}

void ShooterInput::InvokeOnFinishDraw(bool success, Vector2 position) {
    if (!success) isDrawActive = false;
    wasTrajectoryLeftRect = std::exchange(isTrajectoryLeftRect, false);
    // A stroke that ends without having left the zone is reported as failed and cancelled, even if
    // the caller says it succeeded.
    const bool result = success && wasTrajectoryLeftRect;
    OnDrawFinish.Raise(result, position);
    if (!result) OnDrawingCanceled.Raise();
}

// For a zone from (0, 0) to (2, 2), a move from (1, 1) to (4, 2.5) leaves at (2, 1.5). The nearest
// point, here (2, 2), serves only when the previous point was outside or no crossing is found.
Vector2 ShooterInput::ExitPoint(Vector2 outside) const {
    const Vector3 nearest = CommonUtility::NearestPointOnRect(shooterLeftRect, Vector3(outside, 0));
    if (!shooterLeftRect.Contains(previousPoint)) return nearest;
    return CommonUtility::LineRectIntersection(Vector3(previousPoint, 0), Vector3(outside, 0), shooterLeftRect)
        .value_or(nearest);
}

void ShooterInput::Stage_OnStartChangeStage() {
    InvokeOnFinishDraw(false, {0, 0});
    OnResetDraw.Raise();
}

}  // namespace Inkvale
