#pragma once

#include "shooting/projectiles/smash/ProjectileSmashHandlerComponent.h"

namespace Inkvale {

/// Breaks an arrow on an arrow of another colour.
class ProjectileSmashComponent final : public ProjectileSmashHandlerComponent {
public:
    using ProjectileSmashHandlerComponent::ProjectileSmashHandlerComponent;

private:
    bool AllowSmash(CollidableObject* collidableObject) const override;
};

}  // namespace Inkvale
