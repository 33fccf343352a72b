#pragma once

#include <vector>

#include "core/enums/ShooterColorType.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/LevelObjectsFieldController.h"

namespace Inkvale {

class Projectile;
enum class ProjectileType;

/// The register of the projectiles fired in the level. It destroys those that leave the game zone, and returns them all
/// to their pools.
class LevelProjectileController final : public LevelObjectsFieldController, public IInitialStateReturn {
public:
    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override { DestroyActiveProjectiles(); }

    /// Stuck and smashed projectiles are active too.
    const std::vector<Ref<Projectile>>& ActiveProjectiles() const { return activeProjectiles; }
    bool IsAnyActiveProjectileExists() const { return !activeProjectiles.empty(); }
    bool IsAnyActiveProjectileExists(ProjectileType type) const;
    bool IsAnyActiveProjectileExists(ShooterColorType colorType) const;
    bool IsAnyActiveProjectileExists(ProjectileType type, ShooterColorType colorType) const;
    bool IsAllProjectilesStopped() const { return stoppedProjectiles.size() == activeProjectiles.size(); }

    /// Does not raise `OnProjectileLeftGameZone`.
    void DestroyActiveProjectiles();

    /// Raised when a projectile has asked to be destroyed, for whatever reason.
    Event<> OnProjectileLeftGameZone;
    /// Raised by `DestroyActiveProjectiles`.
    Event<> OnProjectilesCleared;

private:
    void OnCheckGameZone() override;
    void ReturnToPool(Projectile* projectile);
    void Projectile_OnShotProduced(Projectile* projectile);
    void Projectile_OnStopped(Projectile* projectile);
    void Projectile_OnShouldDestroy(Projectile* projectile);

    std::vector<Ref<Projectile>> activeProjectiles;
    std::vector<Ref<Projectile>> stoppedProjectiles;
};

}  // namespace Inkvale
