#pragma once

#include "core/keys/EffectKeys.h"
#include "shooting/projectiles/destroy/ProjectileReturnToInitialFxComponent.h"

namespace Inkvale {

/// The puff in which a boss's rocket vanishes at a reset.
class ProjectileReturnToInitialFxRocketComponent final : public ProjectileReturnToInitialFxComponent {
private:
    std::string_view FxKey() const override { return EffectKeys::FxBossRocketDissapear; }
};

}  // namespace Inkvale
