#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

/// Sounds each volley of a boss.
class LevelTargetRocketLaunchSfxComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;
};

}  // namespace Inkvale
