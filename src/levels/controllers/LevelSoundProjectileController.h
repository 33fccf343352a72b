#pragma once

#include <vector>

#include "engine/base/Guid.h"
#include "engine/base/Ref.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class LevelProjectileController;
class Projectile;

/// Plays one flight loop for as long as any projectile flies.
class LevelSoundProjectileController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    explicit LevelSoundProjectileController(LevelProjectileController* projectileController);

    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override { ClearProjectilesSound(); }
    void ClearProjectilesSound();

private:
    void Track(Projectile* projectile);
    void Forget(Projectile* projectile);
    void RefreshSound();

    Ref<LevelProjectileController> projectileController;
    std::vector<Ref<Projectile>> projectiles;
    Guid soundGuid;
};

}  // namespace Inkvale
