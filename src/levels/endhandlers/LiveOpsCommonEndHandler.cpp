/*
 * Adds a second way to lose to the ordinary rules: each time a projectile leaves the zone, it
 * checks whether any shot is left. It shares the level state and the pending end with
 * TargetsEndHandler, so hits and lost projectiles can affect each other's outcome.
 */
#include "levels/endhandlers/LiveOpsCommonEndHandler.h"

#include "core/keys/AudioKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/settings/CommonLevelSettings.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

LiveOpsCommonEndHandler::LiveOpsCommonEndHandler(Level* level, Callback<LevelState> onStateChanged)
    : CommonLevelEndHandler(level, std::move(onStateChanged)),
      projectileController(GameServices::Instance()->LevelControllerService()->Projectile()) {}

void LiveOpsCommonEndHandler::Initialize() {
    CommonLevelEndHandler::Initialize();
    projectileController->OnProjectileLeftGameZone.Add(
        this, &LiveOpsCommonEndHandler::ProjectileController_OnProjectileLeftGameZone);
}

void LiveOpsCommonEndHandler::Deinitialize() {
    projectileController->OnProjectileLeftGameZone.RemoveAll(this);
    CommonLevelEndHandler::Deinitialize();
}

// A projectile still in flight may yet hit, so an empty shooter alone is not enough. Only the
// first shooter's count is read, and the test for an empty list must stand before front().
bool LiveOpsCommonEndHandler::IsOutOfAmmo() const {
    const std::vector<Ref<Shooter>>& shooters = targetController->GetShooters();
    return !projectileController->IsAnyActiveProjectileExists() && !shooters.empty() &&
           shooters.front()->ProjectilesCount() == 0;
}

void LiveOpsCommonEndHandler::ProjectileController_OnProjectileLeftGameZone() {
    // Once a hit has decided the level, the state is no longer Playing, and a projectile leaving
    // later must not schedule a loss over it.
    if (level->CurrentState() != LevelState::Playing || !IsOutOfAmmo()) return;
    onStateChanged(LevelState::OutOfAmmo);
    // The loss can still be overturned during this delay, since IgnoresHitsIn does not list
    // OutOfAmmo. If the last enemy falls in that time, the base handler cancels this end and the
    // level is won; a friend's death cancels it too and loses at once.
    EndAfter(IngameData::Settings().level->loseEndDelay, LevelResult::Lose);
    SoundManager::Instance()->PlaySound(AudioKeys::Music::LOSE_01);
    if (GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel) {
        SoundManager::Instance()->PlaySound(AudioKeys::Ingame::BOSSLAUGHTER);
    }
}

}  // namespace Inkvale
