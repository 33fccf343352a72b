#pragma once

#include "core/level/LevelState.h"
#include "engine/base/Ref.h"
#include "shooting/weapons/modules/IShotModule.h"

namespace Inkvale {

class ShooterInput;

/// Ready whenever any stroke is finished, provided that its own shooter holds a finished path.
class SingleShotModule final : public Object, public IShotModule {
public:
    explicit SingleShotModule(ShooterInput* shooterInput);

    void Initialize() override;
    void Deinitialize() override;

private:
    void Level_OnLevelStateChanged(LevelState state);

    Ref<ShooterInput> shooterInput;
};

}  // namespace Inkvale
