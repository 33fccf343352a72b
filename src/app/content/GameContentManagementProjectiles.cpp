/*
 * Creates projectiles from one pool per type, made when first needed. Each popped projectile is
 * placed, coloured and initialized before it is told of the shot.
 */
#include "app/content/GameContentManagement.h"
#include "core/content/ContentStorage.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

Ref<Projectile> GameContentManagement::CreateProjectile(ProjectileType type, WeaponType weaponType,
                                                        ShooterColorType shooterColorType,
                                                        const std::vector<Vector2>& trajectory,
                                                        std::optional<Vector3> spawnPoint) {
    if (!spawnPoint && trajectory.empty()) {
        CustomDebug::LogErrorFormat("Projectile with type {0} has neither a trajectory nor a spawn point", type);
        return nullptr;
    }
    // A reference into the map, so the assignment below stores the pool. If no template is found
    // the entry stays empty, and the next call looks again.
    Ref<ComponentPool>& pool = projectilePools[type];
    if (!pool) {
        const Ref<SceneObject> original = storage->TemplateByType(type);
        if (!original) {
            CustomDebug::LogFormat("Projectile with type {0} doesn't exists in content storage", type);
            return nullptr;
        }
        pool = PoolManager::Instance()->GetComponentPool(original->GetComponent<Projectile>(), true, 1);
    }
    const Ref<Projectile> projectile = pool ? pool->Pop<Projectile>() : nullptr;
    if (!projectile) return nullptr;

    projectile->transform->SetRotation({});
    // Without a spawn point the shot starts at the path's first point: (2, 3), (5, 3) gives (2, 3,
    // 0). The check at the top ensures that point exists.
    projectile->transform->SetPosition(spawnPoint ? *spawnPoint : Vector3(trajectory.front(), 0));
    projectile->SetupColorType(shooterColorType);
    projectile->Initialize(weaponType);
    projectile->InvokeShotEvent(trajectory);
    return projectile;
}

}  // namespace Inkvale
