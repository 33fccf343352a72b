#include "shooting/weapons/Weapon.h"

#include <array>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/utils/CommonUtility.h"
#include "engine/scene/Transform.h"
#include "shooting/weapons/WallEntry.h"
#include "shooting/weapons/settings/IProjectileTriggerColliderRadiusSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {
namespace {

/// Nearer than this, a shot's way into a wall starts where the shot does.
constexpr float StartTolerance = 0.001f;

}  // namespace

Weapon::Weapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount)
    : projectilesSpawnRoot(projectilesSpawnRoot), type(type) {
    SetProjectilesCount(projectilesCount);
}

void Weapon::SetProjectilesCount(int value) {
    if (value == projectilesCount) return;
    const int delta = value - std::exchange(projectilesCount, value);
    OnProjectilesCountChange.Raise(value, delta);
}

float Weapon::TriggerRadius() const {
    const WeaponSettings* settings = WeaponSettings::Of(type);
    const auto* trigger = settings ? settings->As<IProjectileTriggerColliderRadiusSettings>() : nullptr;
    return trigger ? trigger->TriggerColliderRadius() : 0;
}

void Weapon::SetupWeaponTransform(Transform* value) {
    weaponTransform = value;
}

void Weapon::Fire(ShooterColorType colorType, const std::vector<Vector2>& trajectory,
                  std::optional<Vector3> spawnPoint) const {
    std::vector<Vector2> path = trajectory;
    if (spawnPoint || !path.empty()) {
        const Vector2 start = spawnPoint ? Vector2(*spawnPoint) : path.front();
        const Vector2 root = weaponTransform ? Vector2(weaponTransform->Position()) : start;
        // Where the shot would appear within a wall, nothing would meet it: it sets out where its way there went in,
        // or, from a weapon within the wall itself, where the way out of it is shortest.
        const std::optional<WallEntry> entry = WallEntry::Along(std::array{root, start});
        if (entry && !CommonUtility::Same(entry->point, start, StartTolerance)) {
            if (spawnPoint) {
                spawnPoint = Vector3(entry->point, spawnPoint->z);
            } else if (entry->isFromInside) {
                // Fired from within the wall, it has no open air to come from: it sets out on the face, which it
                // touches at once.
                path.insert(path.begin(), entry->point);
            } else {
                // A radius short of touching the wall, so that the path carries it in as from open air.
                const float radius = TriggerRadius();
                const Vector2 touch = entry->Touch(root, radius);
                path.insert(path.begin(),
                            touch - Normalized(start - root) * std::min(radius, glm::distance(root, touch)));
            }
        }
    }
    Content::Management()->CreateProjectile(projectileType, type, colorType, path, std::move(spawnPoint));
}

}  // namespace Inkvale
