/*
 * Adds the shooting module's types to the type registry, each under a string name. The entries are
 * settings, scene pieces and effects from the module's subfolders, and nothing here creates an
 * object of them. Registration happens when the function is called, not at program start by
 * itself, so a lookup by name has to come after that call.
 */
#include "shooting/RegisterShootingTypes.h"

#include "engine/base/TypeRegistry.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/animation/ShooterAimingSettings.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/drawers/GravitygunAimVfx.h"
#include "shooting/drawers/RocketLaunchDrawSettings.h"
#include "shooting/drawers/ShooterTrajectoryDrawSettings.h"
#include "shooting/input/ShooterTapZone.h"
#include "shooting/shooter/ContactShadow.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/shooter/ShooterSkinLink.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "shooting/skins/SkinsColorSettings.h"
#include "shooting/weapons/AcidDrop.h"
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"
#include "shooting/weapons/settings/BoltreachPortalgunSettings.h"
#include "shooting/weapons/settings/BoltreachShotgunSettings.h"
#include "shooting/weapons/settings/BoltreachSniperSettings.h"
#include "shooting/weapons/settings/BossLauncherSettings.h"
#include "shooting/weapons/settings/PetRocketSettings.h"
#include "shooting/weapons/settings/SniperSettings.h"

namespace Inkvale {

// A new type needs both its header above and an entry here, because the class is passed as a
// template argument. The name is a separate literal that the compiler does not compare with the
// class: renaming a class leaves its registered name as it was, and a misspelt name still builds.
void RegisterShootingTypes() {
    TypeRegistry::Add<AcidDrop>("AcidDrop");
    TypeRegistry::Add<BoltreachGravitygunSettings>("BoltreachGravitygunSettings");
    TypeRegistry::Add<BoltreachPortalgunSettings>("BoltreachPortalgunSettings");
    TypeRegistry::Add<BoltreachShotgunSettings>("BoltreachShotgunSettings");
    TypeRegistry::Add<BoltreachSniperSettings>("BoltreachSniperSettings");
    TypeRegistry::Add<BossLauncherSettings>("BossLauncherSettings");
    TypeRegistry::Add<ContactShadow>("ContactShadow");
    TypeRegistry::Add<GravitygunAimVfx>("GravitygunAimVfx");
    TypeRegistry::Add<PetRocketSettings>("PetRocketSettings");
    TypeRegistry::Add<ProjectileSkinsSettings>("ProjectileSkinsSettings");
    TypeRegistry::Add<RocketLaunchDrawSettings>("RocketLaunchDrawSettings");
    TypeRegistry::Add<Shooter>("Shooter");
    TypeRegistry::Add<ShooterAimingAnimation>("ShooterAimingAnimation");
    TypeRegistry::Add<ShooterAimingSettings>("ShooterAimingSettings");
    TypeRegistry::Add<ShooterAnimationSettings>("ShooterAnimationSettings");
    TypeRegistry::Add<ShooterSkinLink>("ShooterSkinLink");
    TypeRegistry::Add<ShooterTapZone>("ShooterTapZone");
    TypeRegistry::Add<ShooterTrajectoryDrawSettings>("ShooterTrajectoryDrawSettings");
    TypeRegistry::Add<SkinsColorSettings>("SkinsColorSettings");
    TypeRegistry::Add<SniperSettings>("SniperSettings");
    TypeRegistry::Add<ShooterSkinsSettings>("ShooterSkinsSettings");
}

}  // namespace Inkvale
