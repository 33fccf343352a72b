#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "shooting/weapons/modules/IShotModule.h"

namespace Inkvale {

class ShooterInput;

/// Ready when its own shooter finishes a stroke, and on request.
class QueueShotModule final : public Object, public IShotModule {
public:
    explicit QueueShotModule(ShooterInput* shooterInput);

    void Initialize() override;
    void Deinitialize() override;
    void Shot() { OnShotReady.Raise(); }

private:
    void ShooterInput_OnDrawFinish(bool isSuccess, Vector2 position);

    Ref<ShooterInput> shooterInput;
};

}  // namespace Inkvale
