#pragma once

#include <optional>
#include <vector>

#include "core/enums/ProjectileType.h"
#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "shooting/weapons/Aim.h"

namespace Inkvale {

class Transform;

/// Turns an aim and a path of world points into fired projectiles. `ContentManagement::CreateWeapon` makes one.
class Weapon : public Object {
public:
    /// The new count and its change, of any weapon: the boss's and the pet's too.
    static inline Event<int, int> OnProjectilesCountChange;

    Weapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount);

    virtual bool CanShoot() const { return true; }
    /// Along the path; a weapon that fires straight fires along the aim, whose path is the ray that was shown.
    virtual void Shot(const Aim& aim, const std::vector<Vector2>& path) = 0;
    virtual void SubscribeToEvents() {}
    virtual void UnsubscribeFromEvents() {}
    virtual void Deinitialize() { OnShot.Clear(); }

    WeaponType Type() const { return type; }
    int ProjectilesCount() const { return projectilesCount; }
    void SetProjectilesCount(int value);
    void SetupProjectileType(ProjectileType value) { projectileType = value; }
    void SetupShooterColorType(ShooterColorType value) { shooterColorType = value; }
    void SetupWeaponTransform(Transform* value);

    /// After each shot, with its direction.
    Event<Vector2> OnShot;

protected:
    /// The projectile starts at `spawnPoint`, or else at the first point of the trajectory; but where the straight way
    /// there from the weapon's root goes into a wall, it starts at that wall, and a path first runs on to its start.
    /// From a root within a wall, such as a pet's that has flown into one, it starts on that wall's nearest face.
    void Fire(ShooterColorType colorType, const std::vector<Vector2>& trajectory,
              std::optional<Vector3> spawnPoint = std::nullopt) const;
    void SpendShot() { SetProjectilesCount(projectilesCount - 1); }
    void TriggerShotCallback(Vector2 direction) const { OnShot.Raise(direction); }

    ShooterColorType shooterColorType = ShooterColorType::None;
    Ref<Transform> weaponTransform;
    /// The muzzle.
    Ref<Transform> projectilesSpawnRoot;

private:
    /// Of the projectiles that it fires, as its settings give it.
    float TriggerRadius() const;

    WeaponType type;
    ProjectileType projectileType = ProjectileType::None;
    int projectilesCount = 0;
};

}  // namespace Inkvale
