#include "shooting/weapons/SingleShotWeapon.h"

namespace Inkvale {

void SingleShotWeapon::Shot(const std::vector<Vector2>& trajectory) {
    Fire(ShooterColorType::Default, trajectory);
    SpendShot();
    TriggerShotCallback(TrajectoryDirection(trajectory));
}

}  // namespace Inkvale
