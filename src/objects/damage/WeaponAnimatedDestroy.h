#pragma once

#include "objects/damage/WeaponDestroy.h"

namespace Inkvale {

/// Lets a prop that a projectile has touched shrink away before it is destroyed.
class WeaponAnimatedDestroy final : public WeaponDestroy {
public:
    void Enable() override;
    void Disable() override;

private:
    void PerformObjectDestroy() override;
    void SetScale(float scale);
};

}  // namespace Inkvale
