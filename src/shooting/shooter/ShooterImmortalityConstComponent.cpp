/*
 * Switches immortality on at `StartGame` and leaves it on through `Deinitialize`.
 */
#include "shooting/shooter/ShooterImmortalityConstComponent.h"

#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void ShooterImmortalityConstComponent::StartGame() {
    shooter->SetImmortal(true);
}

}  // namespace Inkvale
