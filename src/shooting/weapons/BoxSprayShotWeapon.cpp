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

void BoxSprayShotWeapon::Shot(const Aim& aim, const std::vector<Vector2>& path) {
    const Vector3 across = Vector3(-aim.direction.y, aim.direction.x, 0) * spawnWidth;
    // The row leaves as far out as the muzzle, but centred on the aim, or the scope would not show where it goes.
    const Vector3 muzzle = projectilesSpawnRoot->Position();
    const Vector3 middle(aim.origin + aim.direction * aim.DistanceAlong(muzzle), muzzle.z);
    for (int pellet = 1; pellet <= projectilesPerShot; ++pellet) {
        const float place = static_cast<float>(pellet) / static_cast<float>(projectilesPerShot + 1) - 0.5f;
        Fire(ShooterColorType::Default, path, middle + across * place);
    }
    SpendShot();
    TriggerShotCallback(aim.direction);
}

}  // namespace Inkvale
