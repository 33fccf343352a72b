#include "shooting/weapons/PathShotWeapon.h"

#include <limits>

namespace Inkvale {

PathShotWeapon::PathShotWeapon(WeaponType type, Transform* projectilesSpawnRoot)
    : Weapon(type, projectilesSpawnRoot, std::numeric_limits<int>::max()) {}

void PathShotWeapon::Shot(const std::vector<Vector2>& trajectory) {
    Fire(shooterColorType, trajectory);
    TriggerShotCallback({1, 0});
}

}  // namespace Inkvale
