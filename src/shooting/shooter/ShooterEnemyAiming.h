#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

class LevelTarget;

/// Reports the figure that the shooter is aiming at.
class ShooterEnemyAiming final : public ShooterComponent {
public:
    /// Null when the aim meets something else first, or nothing.
    static inline Event<LevelTarget*> OnAimAtEnemy;

    void StartGame() override;
    void Deinitialize() override;

private:
    void Shooter_OnAiming(Vector2 start, Vector2 direction);
};

}  // namespace Inkvale
