#pragma once

#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

class ShooterTapZone;

/// Takes the tap zone away in the aiming modes, where a touch may start anywhere.
class ShooterTapZoneDisableComponent final : public ShooterComponent {
public:
    explicit ShooterTapZoneDisableComponent(ShooterTapZone* shooterTapZone);

    void StartGame() override;
    void Deinitialize() override;

private:
    Ref<ShooterTapZone> shooterTapZone;
};

}  // namespace Inkvale
