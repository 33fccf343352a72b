#pragma once

#include <string>

#include "core/level/LevelState.h"
#include "presentation/effects/HeldEffect.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

class LevelProjectileController;

/// The glow at the shooter's feet that invites a stroke. It goes while one is drawn, and is back once every projectile
/// has stopped.
class ShooterFxsComponent final : public ShooterComponent {
public:
    void StartGame() override;
    void Deinitialize() override;

private:
    void Play();
    void Stop() { effectHandler.ReturnToPool(); }
    void WatchProjectiles();
    void StopWatchingProjectiles();
    void TryRestore();
    /// Until something asks for it again, whatever the projectiles do.
    void Hide();

    /// A stroke that ends without a shot sends nothing off, so no projectile comes to rest to bring the glow back.
    void Input_OnDrawingCanceled();
    void Level_OnLevelStateChanged(LevelState state);
    void Pets_OnRecallPetForLevel();

    std::string idleFxKey;
    HeldEffect effectHandler;
    Ref<LevelProjectileController> projectileController;
    bool isWatching = false;
};

}  // namespace Inkvale
