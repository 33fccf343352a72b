#pragma once

#include "shooting/projectiles/smash/ProjectileSmashHandlerComponent.h"

namespace Inkvale {

/// Breaks an arrow on any prop but dynamite and bonus crates.
class ProjectileObjectsSmashComponent final : public ProjectileSmashHandlerComponent {
public:
    using ProjectileSmashHandlerComponent::ProjectileSmashHandlerComponent;

private:
    bool AllowSmash(CollidableObject* collidableObject) const override;
};

}  // namespace Inkvale
