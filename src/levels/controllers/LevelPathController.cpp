#include "levels/controllers/LevelPathController.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/CommonMechanicAvailability.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

LevelPathController::LevelPathController(LevelTargetController* targetController)
    : targetController(targetController) {}

bool LevelPathController::IsControllerEnabled() const {
    const CommonMechanicAvailability limitSwitch(PrefsKeys::AbTest::UaInfinityDrawingAvailable);
    if (limitSwitch.WasAvailabilityChanged()) return limitSwitch.IsMechanicAvailable();
    return !GameServices::Instance()->AbTestService()->CommonData().isInfinityDrawingEnabled;
}

bool LevelPathController::CanShooterDraw(const Shooter* shooter) const {
    return DrawnDistance(shooter) < maxPathDistance;
}

void LevelPathController::CustomInitialize() {
    ShootersInputLevelController::OnDraw.AddOnce(this, &LevelPathController::ShootersInput_OnDraw);
    maxPathDistance = std::max(GameServices::Instance()->LevelEnvironment()->Context()->pathDistance,
                               std::numeric_limits<float>::min());
    currentPathDistance = 0;
}

void LevelPathController::CustomDeinitialize() {
    ShootersInputLevelController::OnDraw.RemoveAll(this);
}

float LevelPathController::DrawnDistance(const Shooter* except) const {
    float distance = 0;
    for (const Shooter* shooter : targetController->GetShooters()) {
        if (shooter != except) distance += shooter->DrawingPathDistance();
    }
    return distance;
}

void LevelPathController::ShootersInput_OnDraw() {
    currentPathDistance = DrawnDistance(nullptr);
    OnPathChanged.Raise(Clamp01(currentPathDistance / maxPathDistance));
}

}  // namespace Inkvale
