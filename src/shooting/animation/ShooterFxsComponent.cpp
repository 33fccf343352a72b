/*
 * Keeps one effect at the shooter's position and decides when it shows. Play creates it and Stop
 * hands it back to the pool, while a watch on three projectile events leads to TryRestore, which
 * plays it once the controller reports every projectile stopped. A stroke calls Stop alone and
 * does not touch the watch, whereas Hide ends both. StartGame has to come first, since it fetches
 * the controller and the effect key that the rest relies on.
 */
#include "shooting/animation/ShooterFxsComponent.h"

#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/input/ShooterInput.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

void ShooterFxsComponent::StartGame() {
    // In the modes ruled out below nothing is subscribed and no key is looked up, so the effect
    // does not appear there at all.
    projectileController = GameServices::Instance()->LevelControllerService()->Projectile();
    if (GameModeExtension::IsSceneMode(Context().sceneMode) || GameModeExtension::IsBoltreachLiveOps(Context().mode))
        return;

    idleFxKey = IngameData::Settings().shooterSkinsSettings->FindIdleFxsKey(shooter->ColorType());
    ShootersInputLevelController::OnDraw.Add(this, &ShooterFxsComponent::Stop);
    ShooterInput::OnDrawingCanceled.Add(this, &ShooterFxsComponent::Input_OnDrawingCanceled);
    Level::OnLevelStateChanged.Add(this, &ShooterFxsComponent::Level_OnLevelStateChanged);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.Add(this,
                                                                                         &ShooterFxsComponent::Hide);
    PetInvokeComponent::OnRecallPetForLevel.Add(this, &ShooterFxsComponent::Pets_OnRecallPetForLevel);
    WatchProjectiles();
}

void ShooterFxsComponent::Deinitialize() {
    Hide();
    // These events belong to classes and services rather than to the shooter, so a subscription
    // left behind would still point at this component after its end.
    ShootersInputLevelController::OnDraw.RemoveAll(this);
    ShooterInput::OnDrawingCanceled.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
}

void ShooterFxsComponent::Play() {
    // Play can be reached while an effect is still held, for example when a pet is recalled after
    // Initialized has already shown it. The held one goes back first.
    Stop();
    effectHandler = EffectManager::Instance()->CreateSystem(idleFxKey, true, shooter->transform->Position());
    if (effectHandler) effectHandler->Play();
}

void ShooterFxsComponent::WatchProjectiles() {
    isWatching = true;
    projectileController->OnProjectileLeftGameZone.AddOnce(this, &ShooterFxsComponent::TryRestore);
    ProjectileSmashApplyComponent::OnSmashProjectile.AddOnce(this, &ShooterFxsComponent::TryRestore);
    ProjectileStayApplyComponent::OnStopProjectile.AddOnce(this, &ShooterFxsComponent::TryRestore);
}

void ShooterFxsComponent::StopWatchingProjectiles() {
    isWatching = false;
    // The controller is null until StartGame, and Deinitialize also comes through here by way of
    // Hide.
    if (projectileController) projectileController->OnProjectileLeftGameZone.RemoveAll(this);
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(this);
}

void ShooterFxsComponent::TryRestore() {
    // With two projectiles out, the first to end returns here and the effect stays away; the
    // restore needs both at rest.
    if (!projectileController->IsAllProjectilesStopped()) return;
    StopWatchingProjectiles();
    Play();
}

void ShooterFxsComponent::Input_OnDrawingCanceled() {
    // After Hide the flag is false, so a cancelled stroke does not undo it.
    if (isWatching) TryRestore();
}

void ShooterFxsComponent::Hide() {
    StopWatchingProjectiles();
    Stop();
}

void ShooterFxsComponent::Level_OnLevelStateChanged(LevelState state) {
    using enum LevelState;
    // Initialized shows the effect at once. ReturnToInitial only starts the watch, so there the
    // effect waits for a projectile event or a cancelled stroke.
    if (state == Initialized) Play();
    if (state == AllTargetsHitted || state == FriendlyDeath) Hide();
    if (state == ReturnToInitial) WatchProjectiles();
}

void ShooterFxsComponent::Pets_OnRecallPetForLevel() {
    // The pet's arrival went through Hide, which ended the watch as well as the effect, so both
    // are set up again.
    WatchProjectiles();
    Play();
}

}  // namespace Inkvale
