/*
 * Fires one default-coloured projectile and spends the shot before OnShot listeners run.
 */
#include "shooting/weapons/SingleShotWeapon.h"

namespace Inkvale {

void SingleShotWeapon::Shot(const Aim& aim, const std::vector<Vector2>& path) {
    Fire(ShooterColorType::Default, path);
    SpendShot();
    TriggerShotCallback(aim.direction);
}

}  // namespace Inkvale
