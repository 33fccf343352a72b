#pragma once

#include "levels/endhandlers/CommonLevelEndHandler.h"

namespace Inkvale {

class LevelProjectileController;

/// A level of an aiming mode, which is also lost when the last projectile is gone.
class LiveOpsCommonEndHandler final : public CommonLevelEndHandler {
public:
    LiveOpsCommonEndHandler(Level* level, Callback<LevelState> onStateChanged);

    void Initialize() override;
    void Deinitialize() override;

private:
    bool IsOutOfAmmo() const;
    void ProjectileController_OnProjectileLeftGameZone();

    Ref<LevelProjectileController> projectileController;
};

}  // namespace Inkvale
