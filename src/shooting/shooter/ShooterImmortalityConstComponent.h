#pragma once

#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

/// Makes the shooter immortal from the start of a level.
class ShooterImmortalityConstComponent final : public ShooterComponent {
public:
    void StartGame() override;
    void Deinitialize() override {}
};

}  // namespace Inkvale
