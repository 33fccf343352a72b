#include "shooting/weapons/Weapon.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "engine/scene/Transform.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

Vector2 Weapon::TrajectoryDirection(const std::vector<Vector2>& trajectory) {
    if (trajectory.size() == 2) return Normalized(trajectory[1] - trajectory[0]);
    CustomDebug::Log("Incorrect direction definition");
    return {0, 1};
}

float Weapon::DistanceAlongAim(const std::vector<Vector2>& trajectory, Vector2 point) {
    if (trajectory.size() != 2) return 0;
    return glm::dot(point - trajectory[0], Normalized(trajectory[1] - trajectory[0]));
}

Weapon::Weapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount)
    : projectilesSpawnRoot(projectilesSpawnRoot), type(type) {
    SetProjectilesCount(projectilesCount);
}

void Weapon::SetProjectilesCount(int value) {
    if (value == projectilesCount) return;
    const int delta = value - std::exchange(projectilesCount, value);
    OnProjectilesCountChange.Raise(value, delta);
}

void Weapon::SetupWeaponTransform(Transform* value) {
    weaponTransform = value;
}

void Weapon::Fire(ShooterColorType colorType, const std::vector<Vector2>& trajectory,
                  std::optional<Vector3> spawnPoint) const {
    Content::Management()->CreateProjectile(projectileType, type, colorType, trajectory, std::move(spawnPoint));
}

}  // namespace Inkvale
