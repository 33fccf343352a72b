#pragma once

#include "engine/base/Ref.h"
#include "shooting/weapons/modules/IShotModule.h"

namespace Inkvale {

class ShootersBoltreachInputLevelController;

/// Ready whenever the finger lets go of a straight aim.
class SimpleShotModule final : public Object, public IShotModule {
public:
    SimpleShotModule();

    void Initialize() override;
    void Deinitialize() override;

private:
    void InputController_OnAimingEnded() { OnShotReady.Raise(); }

    Ref<ShootersBoltreachInputLevelController> inputController;
};

}  // namespace Inkvale
