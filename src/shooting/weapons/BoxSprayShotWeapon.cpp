#include "shooting/weapons/BoxSprayShotWeapon.h"

#include "engine/scene/Transform.h"
#include "shooting/weapons/settings/BoltreachShotgunSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

BoxSprayShotWeapon::BoxSprayShotWeapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount)
    : Weapon(type, projectilesSpawnRoot, projectilesCount) {
    if (const auto* settings = dynamic_cast<const BoltreachShotgunSettings*>(WeaponSettings::Of(type))) {
        spawnWidth = settings->spawnWidth;
        projectilesPerShot = settings->projectilesCountPerShot;
    }
}

void BoxSprayShotWeapon::Shot(const std::vector<Vector2>& trajectory) {
    const Vector2 direction = TrajectoryDirection(trajectory);
    const Vector3 across = Vector3(-direction.y, direction.x, 0) * spawnWidth;
    for (int pellet = 1; pellet <= projectilesPerShot; ++pellet) {
        const float place = static_cast<float>(pellet) / static_cast<float>(projectilesPerShot + 1) - 0.5f;
        Fire(ShooterColorType::Default, trajectory, projectilesSpawnRoot->Position() + across * place);
    }
    SpendShot();
    TriggerShotCallback(direction);
}

}  // namespace Inkvale
