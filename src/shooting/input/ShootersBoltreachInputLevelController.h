#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/controllers/SwitchableLevelController.h"

namespace Inkvale {

class Shooter;
class ShooterInput;

/// The input of the aiming modes: a touch anywhere aims the level's first shooter, and the release fires.
class ShootersBoltreachInputLevelController final : public SwitchableLevelController {
public:
    bool IsControllerEnabled() const override;
    /// Gives the first shooter its input, and ignores any other.
    void AddShooter(Shooter* shooter);

    Event<> OnAimingEnded;

private:
    void CustomInitialize() override;
    void CustomDeinitialize() override;

    void Touch_OnBegan(Vector2 position);
    void Touch_OnMove(Vector2 position);
    void Touch_OnEnded(bool success, Vector2 position);

    std::shared_ptr<ShooterInput> shooterInput;
};

}  // namespace Inkvale
