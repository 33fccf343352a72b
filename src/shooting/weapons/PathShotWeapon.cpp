/*
 * Fires the given path in the shooter's own colour and spends no shot; listeners get a fixed
 * direction, not the aim's.
 */
#include "shooting/weapons/PathShotWeapon.h"

#include <limits>

namespace Inkvale {

PathShotWeapon::PathShotWeapon(WeaponType type, Transform* projectilesSpawnRoot)
    : Weapon(type, projectilesSpawnRoot, std::numeric_limits<int>::max()) {}

void PathShotWeapon::Shot(const Aim&, const std::vector<Vector2>& path) {
    Fire(shooterColorType, path);
    TriggerShotCallback({1, 0});
}

}  // namespace Inkvale
