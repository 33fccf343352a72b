/*
 * Chooses the weapon, aiming drawer, shot effect and scope that go with a weapon type. Each choice
 * stands alone, so a new type needs its case in `MakeWeapon`, `CreateShooterAimDrawer` and
 * `CreateShooterVfxComponent`, or it gets a logged default there. Looks and projectile types come
 * from the type's `WeaponSettings`, when it has them.
 */
#include "app/content/GameContentManagement.h"
#include "core/enums/CustomTemplateType.h"
#include "core/enums/WeaponType.h"
#include "core/settings/IngameData.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "shooting/animation/PortalShotVfx.h"
#include "shooting/animation/ShotVfx.h"
#include "shooting/drawers/GravitygunAimVfx.h"
#include "shooting/drawers/RocketLaunchDrawSettings.h"
#include "shooting/drawers/ShooterFxAimingDrawer.h"
#include "shooting/drawers/ShooterLineAimingDrawer.h"
#include "shooting/drawers/ShooterTrajectoryDrawSettings.h"
#include "shooting/drawers/TrajectoryDrawer.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/weapons/BoxSprayShotWeapon.h"
#include "shooting/weapons/GravitygunWeapon.h"
#include "shooting/weapons/PathShotWeapon.h"
#include "shooting/weapons/PortalgunWeapon.h"
#include "shooting/weapons/SingleShotWeapon.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

namespace {

// Never gives null: a type without a case is logged and gets a single-shot weapon built as
// `Sniper`.
std::shared_ptr<Weapon> MakeWeapon(WeaponType type, Transform* spawnRoot, int count) {
    switch (type) {
        case WeaponType::Sniper:
        // The path weapon takes no count, so `count` is dropped for these two types.
        case WeaponType::BossLauncher: return Make<PathShotWeapon>(type, spawnRoot);
        case WeaponType::BoltreachShotgun: return Make<BoxSprayShotWeapon>(type, spawnRoot, count);
        case WeaponType::BoltreachSniper:
        case WeaponType::Pet: return Make<SingleShotWeapon>(type, spawnRoot, count);
        case WeaponType::BoltreachGravitygun: return Make<GravitygunWeapon>(type, spawnRoot, count);
        case WeaponType::BoltreachesPortalgun: return Make<PortalgunWeapon>(type, spawnRoot, count);
        default:
            CustomDebug::LogFormat("No weapon logic for type {0}. Created Sniper as default", type);
            return Make<SingleShotWeapon>(WeaponType::Sniper, spawnRoot, count);
    }
}

}  // namespace

std::shared_ptr<Weapon> GameContentManagement::CreateWeapon(WeaponType type, Transform* weaponTransform,
                                                            Transform* projectilesSpawnRoot,
                                                            int projectilesCount) const {
    std::shared_ptr<Weapon> weapon = MakeWeapon(type, projectilesSpawnRoot, projectilesCount);
    // Asks the weapon for its type instead of using `type`, since the default in `MakeWeapon`
    // builds with `Sniper` whatever was requested. The projectile type then fits the weapon that
    // was really made. Without settings it is left as the weapon had it.
    if (const WeaponSettings* settings = WeaponSettings::Of(weapon->Type()))
        weapon->SetupProjectileType(settings->GetProjectileType());
    weapon->SetupWeaponTransform(weaponTransform);
    return weapon;
}

std::shared_ptr<ShooterAimingDrawer> GameContentManagement::CreateShooterAimDrawer(WeaponType type,
                                                                                   Shooter* shooter) const {
    switch (type) {
        case WeaponType::BoltreachShotgun:
        case WeaponType::BoltreachSniper:
        case WeaponType::BoltreachesPortalgun: return Make<ShooterLineAimingDrawer>();
        case WeaponType::BoltreachGravitygun: return Make<ShooterFxAimingDrawer>();
        // `Sniper` is meant to have the trajectory drawer and leaves quietly. Types such as `Pet`
        // and `BossLauncher` reach the same drawer through the default, with a log line.
        case WeaponType::Sniper: break;
        default: CustomDebug::LogFormat("No aim draw logic for weapon type {0}. Create linear as default", type);
    }
    return Make<TrajectoryDrawer>(shooter->ColorType(), IngameData::Settings().trajectoryDrawSettings);
}

std::shared_ptr<TrajectoryDrawer> GameContentManagement::CreateRocketLaunchAimDrawer(
    ShooterColorType rocketColorType) const {
    // The same drawer as for aiming, but with the rocket's settings and a colour passed in
    // directly, so no shooter is needed.
    return Make<TrajectoryDrawer>(rocketColorType, IngameData::Settings().rocketLaunchDrawSettings);
}

std::shared_ptr<ShooterComponent> GameContentManagement::CreateShooterVfxComponent(WeaponType type) const {
    if (type == WeaponType::BoltreachesPortalgun) return Make<PortalShotVfx>();
    // Only the log line depends on this test: `BoltreachShotgun`, for example, is logged and still
    // gets `ShotVfx`, just as `Sniper` does without a message.
    if (type != WeaponType::Sniper)
        CustomDebug::LogFormat("No aim logic for weapon type {0}. Create ShotVfx as default", type);
    return Make<ShotVfx>();
}

Ref<SpriteRenderer> GameContentManagement::CreateShooterScope(Transform* parent, WeaponType weaponType) const {
    const Ref<SpriteRenderer> scope = templates.Copy<SpriteRenderer>(CustomTemplateType::ShooterScope, parent);
    const WeaponSettings* settings = WeaponSettings::Of(weaponType);
    // A type without settings leaves the scope with the sprite and colour of its template. A
    // missing template gives null.
    if (scope && settings != nullptr) {
        scope->sprite = settings->SightSprite();
        scope->color = settings->SightColor();
    }
    return scope;
}

Ref<GravitygunAimVfx> GameContentManagement::CreateGravyShotLineRenderer(Transform* parent) const {
    // The component returned is the effect itself, not a `LineRenderer`.
    return templates.Copy<GravitygunAimVfx>(CustomTemplateType::GravyShotLineRenderer, parent);
}

}  // namespace Inkvale
