/*
 * Declares the factory that turns indices, types and settings into scene objects, weapons and
 * aiming drawers. The creators that draw on a pool are not const, while the const ones make a new
 * object on each call. What came from a pool should go back through its `Destroy` method where
 * there is one.
 */
#pragma once

#include <map>
#include <vector>

#include "core/content/ContentManagement.h"
#include "core/content/TemplateCopies.h"
#include "engine/base/OrderedMap.h"
#include "foundation/assets/AssetLink.h"

namespace Inkvale {

/// The game's factory of objects from the catalogue, which start-up gives `Content`. The creators of each feature are
/// in a source file of their own.
class GameContentManagement final : public ContentManagement {
public:
    // `storage` must not be null, since the constructor walks its level objects at once.
    explicit GameContentManagement(ContentStorage* storage);

    /// Lets `Content` make this factory. Every program on the game's content calls it before its first scene, as
    /// `RegisterTypes` does.
    static void Install();

    // The factory keeps ownership; the pointer must not outlive it.
    CommonPoolHelper<int, LevelObject>* PoolHelper() const override { return poolHelper.get(); }
    Ref<LevelObject> CreateLevelObject(int index, Transform* parent) override;
    // Gives the template itself, not an instance; `CreateLevelObject` makes or pops one.
    Ref<LevelObject> FindLevelObject(int index) const override;

    Ref<CornerGraphic> CreateCorner(const CornerInfo& cornerInfo, Transform* parent) override;
    void DestroyCorner(CornerGraphic* corner) override;
    Ref<SceneObject> CreateRopeSegment(Transform* parent) const override;
    Ref<PortalObject> CreatePortalObject(Transform* parent, Vector3 position, float angle,
                                         PortalObjectType type) const override;

    Ref<SpeechBubble> CreateSpeechBubble(Transform* parent, Vector3 position) override;
    Ref<TextLabel> CreateCurrencyAnnouncer(Vector3 position) override;
    Ref<MonopolyCurrencyAnnouncer> CreateCurrencyMonopolyAnnouncer(Transform* parent) override;

    // Needs a spawn point or a trajectory with at least one point, else the result is null. The
    // spawn point wins if both are given.
    Ref<Projectile> CreateProjectile(ProjectileType type, WeaponType weaponType, ShooterColorType shooterColorType,
                                     const std::vector<Vector2>& trajectory,
                                     std::optional<Vector3> spawnPoint) override;

    // `projectilesCount` has no effect for `Sniper` and `BossLauncher`, whose weapon takes no
    // count.
    std::shared_ptr<Weapon> CreateWeapon(WeaponType type, Transform* weaponTransform, Transform* projectilesSpawnRoot,
                                         int projectilesCount) const override;
    // `shooter` is read only for the types that get a trajectory drawer, and must not be null for
    // them.
    std::shared_ptr<ShooterAimingDrawer> CreateShooterAimDrawer(WeaponType type, Shooter* shooter) const override;
    std::shared_ptr<TrajectoryDrawer> CreateRocketLaunchAimDrawer(ShooterColorType rocketColorType) const override;
    std::shared_ptr<ShooterComponent> CreateShooterVfxComponent(WeaponType type) const override;
    Ref<SpriteRenderer> CreateShooterScope(Transform* parent, WeaponType weaponType) const override;
    Ref<GravitygunAimVfx> CreateGravyShotLineRenderer(Transform* parent) const override;
    Ref<LineRenderer> CreateShotLineRenderer(Transform* parent) const override;
    Ref<LineRenderer> CreateShotDirectLineRenderer(Transform* parent) const override;
    Ref<LineRenderer> CreateDefaultLineRenderer(Transform* parent) const override;
    Ref<SceneObject> CreateTrajectoryDot(Transform* parent) const override;

private:
    Ref<ContentStorage> storage;
    // Catalogue index to asset link, filled by the constructor only for items that ask for a pool.
    std::map<int, AssetLink, std::less<>> pooledLevelObjects;
    std::shared_ptr<CommonPoolHelper<int, LevelObject>> poolHelper;
    // Filled on demand: a type gets its pool when its first projectile is created.
    OrderedMap<ProjectileType, Ref<ComponentPool>> projectilePools;
    TemplateCopies templates;
};

}  // namespace Inkvale
